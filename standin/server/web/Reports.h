#pragma once

#include <QString>

#include <vector>

namespace standin {

struct Report {
    enum class Channel { Web, PolicyPort };

    Channel channel = Channel::Web;
    QString reason;
    QString user;
    QString text;
};

/// The diagnostic reports that have arrived, over either channel.
class Reports {
public:
    /// Answers the name under which the report is kept.
    QString store(Report report) {
        reports_.push_back(std::move(report));
        return QString("diagnostico-%1.txt").arg(reports_.size());
    }

    const std::vector<Report>& all() const { return reports_; }

private:
    std::vector<Report> reports_;
};

} // namespace standin
