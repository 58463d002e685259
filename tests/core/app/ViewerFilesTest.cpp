#include <gtest/gtest.h>

#include "core/app/ViewerFiles.h"

TEST(ViewerFiles, FilterListAndWhatEachViewCommandSelects) {
    const auto filters = ViewerFilters();
    std::string joined;
    for (const auto& [text, pattern] : filters)
        joined += (joined.empty() ? "" : "|") + text + "|" + pattern;
    EXPECT_EQ(joined,
              "*.MOI|*.MOI|*.TEM|*.TEM|*.TE2|*.TE2|*.RH|*.RH|*.BND|*.BND|*.CLI|*.CLI|*.TXT|*.TXT|*.*|*.*");

    const struct {
        ViewedFile kind;
        const char* extension;
        int entry;
        const char* name;
    } rows[] = {
        {ViewedFile::MOI, "MOI", 1, "DEFAULT.MOI"}, {ViewedFile::TEM, "TEM", 2, "DEFAULT.TEM"},
        {ViewedFile::TE2, "TE2", 3, "DEFAULT.TE2"}, {ViewedFile::RH, "RH", 4, "DEFAULT.RH"},
        {ViewedFile::BND, "BND", 5, "DEFAULT.BND"}, {ViewedFile::CLI, "CLI", 6, "DEFAULT.CLI"},
        {ViewedFile::TXT, "TXT", 7, "DEFAULT.TXT"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.extension);
        EXPECT_EQ(ViewerExtension(r.kind), r.extension);
        EXPECT_EQ(ViewerFilterEntry(r.kind), r.entry);
        EXPECT_EQ(filters[static_cast<std::size_t>(r.entry - 1)].second, std::string("*.") + r.extension);
        EXPECT_EQ(OutputViewName("DEFAULT", r.kind), r.name);
    }
}

TEST(ViewerFiles, DialogCaptionIsTheUpperCasedNameWithoutFolder) {
    EXPECT_EQ(ViewerDialogCaption("/home/u/runs/wall.moi"), "WALL.MOI");
    EXPECT_EQ(ViewerDialogCaption("C:\\SIM\\Canada.cli"), "CANADA.CLI");
    EXPECT_EQ(ViewerDialogCaption("notes.txt"), "NOTES.TXT");
}

TEST(ViewerFiles, PrintedLines) {
    const std::vector<std::string> text = {"line one", "line two", "third line", "fourth line", "last"};
    const std::string longLine(1500, 'x');
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::optional<TextSelection> selection;
        std::vector<std::string> printed;
    } rows[] = {
        {"all lines", text, std::nullopt, text},
        {"inside line 3 to inside line 4", text, TextSelection{{2, 6}, {3, 6}}, {"      line", "fourth"}},
        {"within one line", text, TextSelection{{1, 5}, {1, 8}}, {"     two"}},
        {"to the start of a line", text, TextSelection{{0, 0}, {2, 0}}, {"line one", "line two", ""}},
        {"long lines are cut", {longLine}, std::nullopt, {std::string(1023, 'x')}},
        {"no text", {}, std::nullopt, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(PrintedLines(r.lines, r.selection), r.printed);
    }
}
