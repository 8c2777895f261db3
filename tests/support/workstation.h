// A second workstation of an office on one administration. Like a real one it has a data folder of
// its own, with the administration's settings files and its `secrets.key` copied from the first
// workstation, and a core link of its own with its own attachment to the same database. The host's
// pages and plug-ins act through whichever core link is current, so a test lets each workstation
// take its turn, step by step, in the order that it means to show:
//
//     other.at([&] { page = plugin.createPage(...); });   // bound to the other's attachment
//     process();                                          // on this workstation
//     other.at([&] { click(page->widget(), "BProcess"); });
#pragma once

#include "host/core_link.h"

#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>

namespace kzo {

class Workstation {
public:
    // On the database of `first`, with a copy of its administration's folder.
    explicit Workstation(const TDMQXCoreLink& first);
    Workstation(const Workstation&) = delete;
    Workstation& operator=(const Workstation&) = delete;
    ~Workstation();

    // Until it goes, this workstation's core link is the host's; then the one before it is again.
    class Turn {
    public:
        explicit Turn(TDMQXCoreLink& link) : previous_(DMQXCoreLink) { DMQXCoreLink = &link; }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn() { DMQXCoreLink = previous_; }

    private:
        TDMQXCoreLink* previous_;
    };

    template <class Step>
    decltype(auto) at(Step&& step)
    {
        const Turn turn(*link_);
        return std::forward<Step>(step)();
    }

    TDMQXCoreLink& link() { return *link_; }
    Connection& db() { return link_->Connection(); }
    // The data folder, with services.ini and a folder per administration.
    QString folder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    std::unique_ptr<TDMQXCoreLink> link_;
};

// Runs a step that meets what the other workstation holds, and checks that the user waited long
// enough for a brief hold to pass and not so long that the window looks frozen. The wait is in the
// test's report as waited_ms.
void expectAWaitOfAFewSeconds(const std::function<void()>& step);

} // namespace kzo
