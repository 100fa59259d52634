/*
 * Names the reachability states; the returned views point at string literals, so they stay valid
 * for the whole run.
 */
#include "engine/sdk/Platform.h"

namespace engine {

std::string_view NetworkReachabilityName(NetworkReachability reachability) {
    switch (reachability) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    }
    // Only a value outside the enum gets here.
    return "Unknown";
}

} // namespace engine
