#pragma once

#include "runtime/core/Object.h"

#include <typeindex>
#include <unordered_map>
#include <vector>

namespace rt {
class Sprite;
class Stage;
} // namespace rt

namespace launcher {

using rt::format;
using rt::Millis;
using rt::Ref;
using rt::Value;

class Reparto;

/// One piece of the launcher: a base service or a feature. There is one of each, it lasts for the whole run,
/// and making it does nothing but set its fields.
class Pieza : public rt::Object {
public:
    /// The game has been discarded by a reload: drop whatever belonged to it.
    virtual void olvidarPartida() {}

protected:
    rt::Stage& stage() const;
    /// The launcher's own sprite, the stage's first child.
    rt::Sprite& raiz() const;
    Reparto& reparto() const { return *reparto_; }

private:
    friend class Reparto;
    template <class>
    friend class Usa;

    Reparto* reparto_ = nullptr;
};

/// The launcher's pieces, each made when it is first asked for.
class Reparto {
public:
    explicit Reparto(rt::Sprite& raiz) : raiz_(raiz) {}
    Reparto(const Reparto&) = delete;
    Reparto& operator=(const Reparto&) = delete;

    template <std::derived_from<Pieza> T>
    T& de() {
        Pieza*& pieza = porClase_[typeid(T)];
        if (!pieza)
            pieza = &alistar(dueno().make<T>());
        return static_cast<T&>(*pieza);
    }

    rt::Sprite& raiz() const { return raiz_; }
    /// Tells every piece that the game is gone.
    void olvidarPartida();

private:
    rt::Object& dueno() const;
    Pieza& alistar(Ref<Pieza> pieza);

    rt::Sprite& raiz_;
    std::vector<Ref<Pieza>> piezas_;
    std::unordered_map<std::type_index, Pieza*> porClase_;
};

/// A piece's link to another that it calls: `Usa<Hud> hud_{this};`. Its links are the whole list of what a
/// piece depends on. The other class need only be declared in the header, and two pieces may use each other.
template <class T>
class Usa {
public:
    explicit Usa(const Pieza* dueno) : dueno_(*dueno) {}

    T* get() const {
        if (!pieza_)
            pieza_ = &dueno_.reparto().template de<T>();
        return pieza_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    const Pieza& dueno_;
    mutable T* pieza_ = nullptr;
};

} // namespace launcher
