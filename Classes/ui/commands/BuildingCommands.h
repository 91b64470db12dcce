#pragma once

#include "ui/commands/CommonMenu.h"

// The commands of buildings, each made with make<Command>(unit id).
// PENDING: town
class Infomation : public CommonMenu {};
class Upgrade : public CommonMenu {};
class FinishNow : public CommonMenu {};
class Cancel : public CommonMenu {};
class Sell : public CommonMenu {};
class CollectRes : public CommonMenu {};
class ObstaclesMoveOff : public CommonMenu {};
class WallBatchSelect : public CommonMenu {};
class WallBatchRotate : public CommonMenu {};
class BatchUpgrade : public CommonMenu {};
