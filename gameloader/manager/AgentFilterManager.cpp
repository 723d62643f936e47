/*
 * Splits a downloaded text into a word list that FilterWordManager adds to its chat words at each
 * check.
 */
#include "gameloader/manager/AgentFilterManager.h"

#include "gameloader/CodeUnit.h"
#include "runtime/core/DefineClass.h"

namespace gameloader {

namespace {

const auto registration = rt::defineClass<AgentFilterManager>(codeUnit, "manager.AgentFilterManager")
                              .singleton("Instance")
                              .staticProperty("hasSetup", &AgentFilterManager::hasSetup)
                              .property("agentFilter", &AgentFilterManager::agentFilter)
                              .method("setup", &AgentFilterManager::setup);

} // namespace

void AgentFilterManager::setup(const QString& content) {
    // For example, "Foo||Bar" with further lines below gives "foo", "" and "bar"; an empty text
    // gives one empty entry.
    agentFilter_ = content.toLower().section('\n', 0, 0).split('|');
    hasSetup_ = true;
}

} // namespace gameloader
