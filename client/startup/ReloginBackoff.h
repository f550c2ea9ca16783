#pragma once

namespace Quorvela {

// Spaces out the logins that follow the server refusing the session, so a server that refuses every
// session is asked again ever more rarely instead of many times a second: the first waits a second, each
// further one twice as long as the last, up to half a minute; after a quiet minute it starts over.
class ReloginBackoff {
public:
    static constexpr double kFirstWait = 1;
    static constexpr double kLongestWait = 30;
    static constexpr double kQuietTime = 60;

    // The wait before the re-login asked for at `now` (seconds on any steady clock).
    double Next(double now);

private:
    double lastWait_ = 0;
    double lastAsked_ = 0;
};

} // namespace Quorvela
