#pragma once

#include "framework/loader/DisplayLoaderStatics.h"
#include "framework/loader/LoaderManagerII.h"
#include "framework/loader/LoaderSavingManager.h"
#include "runtime/movie/LoaderContext.h"
#include "tests/framework/FrameworkTest.h"
#include "tests/support/TestTransport.h"

namespace test {

/// The download queue with its cache switched on, before a server that answers every file with its own name.
class QueueTest : public FrameworkTest {
protected:
    static inline const QString base = "http://res.test/";
    static inline const QString digest = QString(32, 'a');

    QueueTest() {
        server().mount(
            base, [](const SentRequest& request) { return Answer{.body = request.url.fileName().toUtf8()}; });
        prepare();
    }

    void nextRun() {
        restart();
        server().forgetRequests();
        prepare();
    }

    framework::LoaderManagerII& queue() { return singleton<framework::LoaderManagerII>(); }
    framework::LoaderSavingManager& cache() { return singleton<framework::LoaderSavingManager>(); }
    rt::LoaderContext& moduleContext() { return *singleton<framework::DisplayLoaderStatics>().Context; }
    TestTransport& server() { return rig.transport(); }

    /// Enters a file into the digest table, which lets it be cached.
    void list(const QString& file, const QString& md5 = digest) {
        settings().md5Dic->insert(base + file, md5);
    }
    void settle() { rig.advance(1000); }

    /// Loads a file and waits for its one completion.
    rt::Value fetch(const QString& file, int type, framework::LoadOptions options = {}) {
        std::vector<rt::Value> results;
        const auto keep = [&](framework::LoaderInfo&, const rt::Value& content) {
            results.push_back(content);
        };
        queue().load(base + file, type, framework::LoaderPriority::Priority_8, {rig.observer(), keep},
                     std::move(options));
        settle();
        EXPECT_EQ(results.size(), 1U) << file;
        return results.empty() ? rt::Value() : results.front();
    }

private:
    void prepare() {
        settings().RESOURCE_PATH = base;
        singleton<framework::DisplayLoaderStatics>().Context = rig.make<rt::LoaderContext>(&rig.domain());
        moduleContext().allowsCode = true;
        cache().setup();
        cache().checkCloseShardObject();
    }
};

} // namespace test
