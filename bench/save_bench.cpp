// The save of one section as the file grows: the merge of the changed rows into the section as
// it is on disk (MergeIniSection) and the whole save with its replace of the file
// (TIniFile::SaveSection), for a save with nothing changed, one changed row, one changed row
// after the file changed on disk (lines added and edited since the load), and every tenth row
// changed. Prints milliseconds per save, the best of a few runs.
// Usage under Wine: save_bench.exe [rows ...]   (default: 1000 10000 150000)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "panel/save_lines.h"
#include "ui/ini_file.h"
#include "ui/ini_merge.h"
#include "ui/ini_text.h"

using namespace prefdeck;

namespace {

double Now() {
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1000.0 / static_cast<double>(f.QuadPart);
}

double Best(int reps, const std::function<void()>& run) {
    double best = 1e30;
    for (int i = 0; i < reps; ++i) {
        const double start = Now();
        run();
        best = std::min(best, Now() - start);
    }
    return best;
}

std::string Row(int i, int value) {
    return "P" + std::to_string(i) + ";Property " + std::to_string(i) +
           "=Help of the property|1|" + std::to_string(value);
}

std::string Section(int rows, bool editedOnDisk) {
    std::string text = "; settings\r\n[Other]\r\nk=v\r\n\r\n[Main]\r\n; about\r\n";
    if (editedOnDisk) text += "; a comment added by hand\r\nAdded;Added=x|1|1\r\n";
    for (int i = 0; i < rows; ++i) {
        if (i % 10 == 0) text += "; group " + std::to_string(i / 10) + "\r\n";
        text += Row(i, editedOnDisk && i == rows / 3 ? 7 : i) + "\r\n";
    }
    return text + "\r\n[Last]\r\nz=1\r\n";
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {1000, 10000, 150000};
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string path = std::string(temp) + "pd_save_bench.ini";

    std::printf("%8s %9s | %-39s | %s\n", "", "", "merge ms", "save ms");
    std::printf("%8s %9s | %9s %9s %9s %9s | %9s %9s %9s\n", "rows", "bytes", "unchanged", "one",
                "on disk", "tenth", "unchanged", "one", "on disk");
    for (int rows : sizes) {
        const std::string loaded = Section(rows, false);
        const std::string edited = Section(rows, true);
        TIniSectionSave save;
        save.Section = "Main";
        for (const std::string& line : IniSectionLines(loaded, "Main"))
            save.Lines.push_back({line, line});
        save.KeyOf = [](std::string_view line) { return RowLineKey(line, TNameMode::Split); };
        TIniSectionSave one = save;
        one.Lines[1 + rows / 2 + rows / 20].Text = Row(rows / 2, -1);
        TIniSectionSave tenth = save;
        for (size_t i = 1; i < tenth.Lines.size(); i += 10)
            tenth.Lines[i].Text += "0";
        const int reps = rows > 50000 ? 3 : 10;

        const double mergeSame = Best(reps, [&] { MergeIniSection(loaded, save); });
        const double mergeOne = Best(reps, [&] { MergeIniSection(loaded, one); });
        const double mergeDisk = Best(reps, [&] { MergeIniSection(edited, one); });
        const double mergeTenth = Best(reps, [&] { MergeIniSection(loaded, tenth); });

        WriteBytes(path, loaded);
        const double saveSame = Best(reps, [&] { TIniFile(path).SaveSection(save); });
        const double saveOne = Best(reps, [&] {
            WriteBytes(path, loaded);
            TIniFile(path).SaveSection(one);
        });
        const double saveDisk = Best(reps, [&] {
            WriteBytes(path, edited);
            TIniFile(path).SaveSection(one);
        });
        std::printf("%8d %9zu | %9.2f %9.2f %9.2f %9.2f | %9.2f %9.2f %9.2f\n", rows,
                    loaded.size(), mergeSame, mergeOne, mergeDisk, mergeTenth, saveSame, saveOne,
                    saveDisk);
    }
    DeleteFileA(path.c_str());
    return 0;
}
