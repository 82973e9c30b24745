#pragma once
// The shape of the web API's reply records: plain described records that the one JSON reader
// (Util::FromJson) fills, key by field name. No record sets a field in its constructor: numbers
// start at 0, flags at false, texts and lists empty, nested records none.
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/Describe.h"
#include "engine/script/Hotfix.h"

// A record whose constructor carries the hot-fix hook.
#define REPLY_RECORD(C) \
    PATCHABLE(C)        \
public:                 \
    C() {               \
        HOTFIX_CTOR();  \
    }

// A record without the hook.
#define PLAIN_RECORD(C) \
    DESCRIBED(C)        \
public:
