// The least that lets a client log in, for features that are still to come. A later `features.state` replaces each.
#include "data/tables/Infos.h"
#include "server/session/AllFeatures.h"
#include "server/world/Call.h"
#include "server/world/Rows.h"

namespace server {
namespace {

template <class Body>
Body empty(World&, Player&) {
    return {};
}

}  // namespace

void addPendingStates(Features& features) {
    // PENDING: modes
    features.state(empty<reply::Cities>);
    features.state(empty<reply::CityReports>);
    features.state(empty<reply::ArenaReports>);
}

}  // namespace server
