#include "app/report_sink.h"

#include <iostream>

#include "app/run_report.h"

namespace Halbrook::App {

std::unique_ptr<ReportSink> ReportSink::Open(const std::string& path) {
    std::unique_ptr<ReportSink> sink(new ReportSink(path));
    if (path.empty() || path == "-") return sink;
    sink->file_.open(path);
    if (!sink->file_) {
        std::cerr << "halbrook: cannot write the report file " << path << '\n';
        return nullptr;
    }
    return sink;
}

bool ReportSink::Write(const RunReport& report) {
    std::ostream& out = file_.is_open() ? file_ : std::cout;
    out << (path_.empty() ? report.Summary() : report.ToJson());
    // A full disk shows only once the text leaves the buffer.
    if (!out.flush()) {
        std::cerr << "halbrook: cannot write the report to "
                  << (file_.is_open() ? path_ : "standard output") << " (the disk may be full)\n";
        return false;
    }
    return true;
}

}  // namespace Halbrook::App
