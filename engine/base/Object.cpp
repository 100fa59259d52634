/*
 * Gives each object, copies included, its own lifeline token and an id drawn from an atomic
 * process-wide counter.
 */
#include "engine/base/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> g_nextId{1};
std::shared_ptr<const void> NewLifeline() { return std::make_shared<char>(0); }
} // namespace

Object::Object() : lifeline_(NewLifeline()), instanceId_(g_nextId++) {}
Object::Object(const Object&) : lifeline_(NewLifeline()), instanceId_(g_nextId++) {}
Object::~Object() = default;

} // namespace engine
