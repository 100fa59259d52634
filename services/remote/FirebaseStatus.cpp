/*
 * Turns a status into its enumerator's exact spelling, which also ends up in analytics event
 * names, so correcting "Initialing" or "UnkownError" here would rename events.
 */
#include "services/remote/FirebaseStatus.h"

namespace Base {

std::string_view FirebaseStatusName(FirebaseStatus status) {
    switch (status) {
    case FirebaseStatus::UnAvailable: return "UnAvailable";
    case FirebaseStatus::Checking: return "Checking";
    case FirebaseStatus::Available: return "Available";
    case FirebaseStatus::Initialing: return "Initialing";
    case FirebaseStatus::Initialized: return "Initialized";
    case FirebaseStatus::Getting: return "Getting";
    case FirebaseStatus::Completed: return "Completed";
    case FirebaseStatus::Faulted: return "Faulted";
    case FirebaseStatus::Canceled: return "Canceled";
    case FirebaseStatus::TimeOut: return "TimeOut";
    case FirebaseStatus::NoInternet: return "NoInternet";
    case FirebaseStatus::UnkownError: return "UnkownError";
    case FirebaseStatus::Success: return "Success";
    case FirebaseStatus::Fetching: return "Fetching";
    case FirebaseStatus::Pending: return "Pending";
    }
    // Reached only by a number outside the enumerators, such as a cast 15. Leaving out a default
    // case lets compilers warn about an unhandled status.
    return "Unknown";
}

} // namespace Base
