#pragma once
// The host activity: store pages, the advertisement service and rewarded-video reports.
#include <functional>
#include <string_view>

#include "engine/services/value.h"

namespace engine {

// A host report is a map: under kReportKey, what became of the rewarded video.
inline constexpr std::string_view kReportKey = "test_response";
inline constexpr std::string_view kVideoWatched = "video_watched";  // seen to the end

class Host {
public:
    using ReportHandler = std::function<void(const Value&)>;
    virtual ~Host() = default;

    virtual void openUrl(std::string_view url) = 0;

    virtual void initAds() = 0;
    virtual void cacheAd(std::string_view placement) = 0;
    virtual bool isAdAvailable(std::string_view placement) = 0;
    virtual void showAd(std::string_view placement) = 0;

    // Told of every message the game sends its host, whatever it asks for: for logs and traces.
    virtual void noteMessage(std::string_view message) {}
    // Told when the grown-ups' gate before a link opens, is passed or refuses: "open", "passed",
    // "refused". For logs and traces.
    virtual void noteGate(std::string_view outcome) {}

    // Whether a rewarded video could play now.
    virtual bool isRewardedVideoAvailable() { return true; }

    // Plays a rewarded video; its result comes back later as a report.
    virtual void playRewardedVideo() = 0;
    // One handler for host reports (the rewarded-video result); replaces any earlier one.
    void setReportHandler(ReportHandler h) { reportHandler_ = std::move(h); }
    void deliverReport(const Value& report) {
        if (reportHandler_) reportHandler_(report);
    }

private:
    ReportHandler reportHandler_;
};

}  // namespace engine
