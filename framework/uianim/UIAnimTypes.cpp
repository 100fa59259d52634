/*
 * Turns a status into text for log messages; a value outside the enumeration gives "Unknown"
 * instead of failing.
 */
#include "framework/uianim/UIAnimTypes.h"

namespace Base {

std::string_view UIAnimStatusName(UIAnimStatus status) {
    switch (status) {
    case UIAnimStatus::IsHide: return "IsHide";
    case UIAnimStatus::IsShowing: return "IsShowing";
    case UIAnimStatus::IsHiding: return "IsHiding";
    case UIAnimStatus::IsShow: return "IsShow";
    }
    return "Unknown";
}

} // namespace Base
