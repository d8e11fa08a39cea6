// corvane_startup_floor ARCHIVE
// The floor of start-up: the least a program has to do before it can paint a
// window over the data set. It extracts every entry of ARCHIVE (encrypted with
// the build's archive password) with a plain
// libzip loop into a temporary folder, reads every index file and table line
// by line (std::getline) into hash maps, shows a window with the first lines
// of the first witness's text, and on its first paint prints
// "first-paint <nanoseconds since the epoch>" and quits (as corvane does with
// CORVANE_QUIT_AFTER_FIRST_PAINT set). No checks, no messages, no safety.
#include "base/BuildConfig.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>
#include <zip.h>

namespace fs = std::filesystem;

namespace {

using Dic = std::unordered_map<std::string, std::string>;

bool extract(const char* archive, const char* password, const fs::path& target) {
    int error = 0;
    zip_t* zip = zip_open(archive, ZIP_RDONLY, &error);
    if (!zip)
        return false;
    std::vector<char> buffer(1 << 16);
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const std::string name = zip_get_name(zip, zip_uint64_t(i), 0);
        const fs::path path = target / name;
        if (name.ends_with('/')) {
            fs::create_directories(path);
            continue;
        }
        fs::create_directories(path.parent_path());
        zip_file_t* entry = zip_fopen_index_encrypted(zip, zip_uint64_t(i), 0, password);
        if (!entry)
            continue;
        std::FILE* out = std::fopen(path.c_str(), "wb");
        zip_int64_t read = 0;
        while ((read = zip_fread(entry, buffer.data(), buffer.size())) > 0)
            std::fwrite(buffer.data(), 1, size_t(read), out);
        std::fclose(out);
        zip_fclose(entry);
    }
    zip_discard(zip);
    return true;
}

// Two fields a line: the first is the key, the second its value; both
// directions when reverse is given.
void readPairs(const fs::path& file, Dic& forward, Dic* reverse = nullptr) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        const size_t end = line.find('\t', tab + 1);
        std::string key = line.substr(0, tab);
        std::string value = line.substr(tab + 1, end == std::string::npos ? end : end - tab - 1);
        if (reverse)
            (*reverse)[value] = key;
        forward[std::move(key)] = std::move(value);
    }
}

struct Witness {
    Dic lv, vl, mev, emv, mel, eml;
};

using Table = std::vector<std::vector<std::string>>;

Table readTable(const fs::path& file) {
    Table rows;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string>& cells = rows.emplace_back();
        size_t start = 0;
        for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            cells.push_back(line.substr(start, tab - start));
        cells.push_back(line.substr(start));
    }
    return rows;
}

class FirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            timespec now{};
            ::clock_gettime(CLOCK_REALTIME, &now);
            std::printf("first-paint %lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: corvane_startup_floor ARCHIVE\n", stderr);
        return 2;
    }
    char folder[] = "/tmp/corvane-floor-XXXXXX";
    if (!::mkdtemp(folder) || !extract(argv[1], corvane::build::DataPassword, folder))
        return 1;
    const fs::path data = fs::path(folder) / "Data";

    std::unordered_map<std::string, Witness> witnesses;
    for (const char* siglum : {"P", "T", "L", "C", "V7", "V4", "O"}) {
        Witness& w = witnesses[siglum];
        const fs::path dir = data / "Manuscripts" / siglum;
        readPairs(dir / "LV.txt", w.lv);
        readPairs(dir / "VL.txt", w.vl);
        readPairs(dir / "MV.txt", w.emv, &w.mev);
        readPairs(dir / "ML.txt", w.eml, &w.mel);
    }
    std::vector<Table> tables;
    for (const fs::directory_entry& entry : fs::directory_iterator(data / "Correspondances"))
        tables.push_back(readTable(entry.path()));

    QTreeWidget window;
    window.setColumnCount(4);
    std::ifstream text(data / "Manuscripts" / "P" / "Texte.txt");
    std::string line;
    for (int i = 0; i < 40 && std::getline(text, line); ++i)
        new QTreeWidgetItem(&window, QString::fromStdString(line).split(u'\t'));
    window.resize(1404, 1021);
    window.installEventFilter(new FirstPaint(&window));
    window.show();
    const int status = QApplication::exec();
    fs::remove_all(folder);
    return status;
}
