#pragma once

#include "platform/Engine.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace platform {

// A running engine with an empty scene and an empty data folder.
class EngineTest : public testing::Test {
protected:
    TemporaryFolder folder;
    Engine engine{{.dataFolder = folder.path()}};
};

} // namespace platform
