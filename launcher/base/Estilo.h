#pragma once

#include <QRgb>

namespace launcher {

/// The nominal stage, for which every screen of the launcher is drawn.
inline constexpr int W = 1200;
inline constexpr int H = 600;

/// Titles, links and the frames of notices.
inline constexpr QRgb ORO = 0xF0C060;
/// The borders of panels and boxes.
inline constexpr QRgb ORO_OSC = 0x8E6D28;
inline constexpr QRgb TEXTO = 0xE8E2D0;
/// Labels and neutral messages.
inline constexpr QRgb SUAVE = 0x9AA3B2;
inline constexpr QRgb ROJO = 0xFF7B72;
inline constexpr QRgb NEGRO = 0x000000;
/// The stage before a game starts, and the veil over the background picture.
inline constexpr QRgb NOCHE = 0x06070A;
inline constexpr QRgb FONDO_PANEL = 0x0B0D12;

/// Main buttons and selected things.
inline constexpr QRgb ORO_ARRIBA = 0xF6D27A;
inline constexpr QRgb ORO_ABAJO = 0xB8860B;
inline constexpr QRgb BORDE_ORO = 0xFFE7A0;
inline constexpr QRgb TEXTO_SOBRE_ORO = 0x1A1200;
/// Secondary buttons.
inline constexpr QRgb FONDO_BOTON = 0x1E2330;
inline constexpr QRgb BORDE_BOTON = 0x4A5568;

} // namespace launcher
