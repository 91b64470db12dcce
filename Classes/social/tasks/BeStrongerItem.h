#pragma once

#include "data/tables/MakeStrongInfo.h"
#include "pub/Engine.h"
#include "ui/MenuBase.h"

// One piece of advice, with the button that leads to where it is followed.
class BeStrongerItem : public Node {
public:
    static BeStrongerItem* create(const _MakeStrong& advice, SimpleTouchMutex* mutex) {
        return make<BeStrongerItem>(advice, mutex);
    }
    bool init(const _MakeStrong& advice, SimpleTouchMutex* mutex);
};
