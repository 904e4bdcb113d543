// Everything that the game asks of the machine. A port implements these and nothing else.
#pragma once

namespace skarnwall {

class AdMediation;
class Analytics;
class Audio;
class Device;
class DirectAds;
class Graphics;
class Http;
class Network;
class ShareSheet;
class Social;
class Store;

/// The services outlive the engine that uses them.
struct Platform {
    Device& device;
    Graphics& graphics;
    Audio& audio;
    Http& http;
    Network& network;
    Social& social;
    Analytics& analytics;
    Store& store;
    DirectAds& directAds;
    AdMediation& adMediation;
    ShareSheet& shareSheet;
};

}  // namespace skarnwall
