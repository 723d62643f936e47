#pragma once

#include "runtime/core/EventDispatcher.h"

#include <QStringList>

namespace standin::client {

/// The account's settings.
class SharedManager final : public rt::Object {
public:
    int userId = 0;
    bool allowSceneEffect = true;
    bool allowAttactedEffect = true;
    bool allowMusic = true;
    // These two are not saved.
    bool shadowEffect = true;
    bool hideOthers = false;

    void load(int account);
    void save();
};

/// An event with a datum, for the bus.
class NotificationEvent : public rt::Event {
public:
    static constexpr const char* HIDE_OTHERS = "HIDE_OTHERS";
    static constexpr const char* SHOW_PLAYER_VIEW = "UP_DATA_SHOW_PLAYER_VIEW";
    static constexpr const char* SKILL = "ACTION_SKILL_BattleNotic";
    static constexpr const char* SCENE_EFFECT = "sceneEffectClose";

    explicit NotificationEvent(QString type, rt::Value datum = {})
        : Event(std::move(type)), data(std::move(datum)) {}

    rt::Value data;
};

/// The game's event bus.
class NotificationManager final : public rt::EventDispatcher {};

struct DragManager final : rt::Object {
    bool isDraging = false;
};

struct PathManager final : rt::Object {
    QString resourcePath() const;
    QString getBattleMapPath(int mapResId) const;
};

/// The latest things that reached the client, such as "click row3", for tests to check.
class Trace final : public rt::Object {
public:
    void add(const QString& entry);
    QStringList take() { return std::exchange(entries_, {}); }

private:
    QStringList entries_;
};

} // namespace standin::client
