#pragma once

#include "platform/storage/data_folder.h"
#include "platform/storage/encoding.h"
#include "platform/storage/store.h"
