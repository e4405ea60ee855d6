#pragma once

// Every saved record at once.
#include "data/Bank.h"
#include "data/Build.h"
#include "data/Company.h"
#include "data/Course.h"
#include "data/Goals.h"
#include "data/Items.h"
#include "data/Job.h"
#include "data/Location.h"
#include "data/PlayerData.h"
