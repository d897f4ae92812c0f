#pragma once

#include "platform/net/links.h"
#include "platform/net/web.h"
