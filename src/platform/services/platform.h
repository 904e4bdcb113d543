// Everything that the game asks of the machine. A port implements these and nothing else.
#pragma once

namespace skarnwall {

class Analytics;
class Audio;
class Device;
class Graphics;
class Http;
class Social;

/// The services outlive the engine that uses them.
struct Platform {
    Device& device;
    Graphics& graphics;
    Audio& audio;
    Http& http;
    Social& social;
    Analytics& analytics;
};

}  // namespace skarnwall
