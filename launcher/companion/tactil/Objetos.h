#pragma once

#include "runtime/display/DisplayObject.h"

#include <limits>
#include <vector>

/// Small questions about the game's display objects.
namespace launcher {

using Cadena = std::vector<rt::Ref<rt::DisplayObject>>;

/// The object and its ancestors below the stage, nearest first and at most so many.
Cadena cadenaDe(rt::Ref<rt::DisplayObject> objeto,
                std::size_t tope = std::numeric_limits<std::size_t>::max());

/// That chain for the journal: each link's class, place and vertical scale, and whether it is hidden.
QString textoCadena(rt::DisplayObject& objeto);

/// Throws when the value is anything else.
rt::Ref<rt::DisplayObject> comoObjeto(const rt::Value& valor);

/// Its bounds in the stage's coordinates.
QRectF zonaDe(const rt::DisplayObject& objeto);

/// Of the runtime's sprite class itself, not of a subclass.
bool esSpriteLlano(const rt::DisplayObject& objeto);
bool esCampoDeEntrada(const rt::Ref<rt::DisplayObject>& objeto);
/// Has a member `enable` that is exactly false.
bool desactivado(rt::DisplayObject& objeto);

/// For the self-tests: when the object is the modal veil of one of the game's layers, puts it out of the way.
bool quitarSiEsVelo(rt::DisplayObject& objeto);

/// The larger of the two points' distances along the axes.
double separacion(QPointF a, QPointF b);
/// "12,34", rounded.
QString textoPunto(QPointF punto);

} // namespace launcher
