// A service that collects named events.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace skarnwall {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

class Analytics {
public:
    using Parameters = std::vector<AnalyticsParameter>;

    static constexpr std::string_view kAppOpenEvent = "app_open";
    /// Any other status is a reason why the service cannot run.
    static constexpr int kAvailable = 0;

    virtual ~Analytics() = default;

    /// Finds out whether the service can run, and hands the status to `continuation` on a worker thread.
    /// Destroying the result waits for that thread.
    [[nodiscard]] virtual std::future<void> CheckDependencies(
        std::function<void(int status)> continuation) = 0;
    /// From any thread.
    virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
};

}  // namespace skarnwall
