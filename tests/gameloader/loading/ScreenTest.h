#pragma once

#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"
#include "standin/server/core/Server.h"
#include "tests/framework/loader/QueueTest.h"
#include "tests/support/Screenshot.h"

#include <QFile>

namespace test {

/// A game whose loading screens can be looked into, with the movies that the build has packed at hand.
class ScreenTest : public QueueTest {
protected:
    ScreenTest() {
        singleton<framework::DisplayLoaderStatics>().isDebug = false;
        stage().setFrameRate(25);
    }

    static QByteArray builtResource(const QString& path) {
        QFile file(standin::Server::builtResourceFolder() + "/" + path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        return file.readAll();
    }

    /// The objects on the stage that have that name, or a class whose name ends so; back to front.
    template <class T = rt::MovieClip>
    std::vector<rt::Ref<T>> findAll(const QString& name) {
        std::vector<rt::Ref<T>> found;
        collect(&stage(), name, found);
        return found;
    }

    template <class T = rt::MovieClip>
    rt::Ref<T> find(const QString& name) {
        const auto found = findAll<T>(name);
        return found.empty() ? nullptr : found.front();
    }

    QString textOf(const QString& field) { return find<rt::TextField>(field)->text(); }

private:
    template <class T>
    static void collect(const rt::Ref<rt::DisplayObject>& object, const QString& name,
                        std::vector<rt::Ref<T>>& found) {
        if (object->name() == name || object->qualifiedClassName().endsWith("::" + name))
            found.push_back(object.as<T>());
        for (const auto& child : object->childSpan())
            collect(child, name, found);
    }
};

} // namespace test
