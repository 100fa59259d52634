#pragma once
// The device's vibration motor. Headless it only counts the requests, which
// tests and the runner read.

namespace engine {

/// The platform's default vibration, counted headless.
class Vibration {
public:
    static void Vibrate();
    static int count();
    static void Reset();
};

} // namespace engine
