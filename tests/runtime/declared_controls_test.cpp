// The check that a window lists every control it declares: what it reads as a
// declared control in a header, and what it reports about a window's list.
#include "runtime/declared_controls.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

#include "runtime/make_controls.h"

namespace {

// The type names counted as controls; rt::Services, std::string and rt::FormSlot in the cases fall
// outside it and so must give no name.
const std::set<std::string> kTypes = {"Label", "ListBox", "Shape", "Timer"};

TEST(DeclaredControls, AreTheMembersOfTheWindowsClassWhoseTypeIsAControl) {
    struct Case {
        const char* what;
        const char* members;
        std::vector<std::string> expected;
    };
    // Each case lists the names in declaration order. A name followed by a parameter list is a
    // function and gives nothing. Text inside comments, strings or character literals neither adds
    // a name nor ends the member early, even a quoted semicolon or brace.
    const Case cases[] = {
        {"one made by a function",
         "rt::Label a = rt::makeLabel(\"a\", 0, 0, 1, 1, 8, 0, 0, \"x, y\");",
         {"a"}},
        {"several in one declaration",
         "rt::Label b = card(1), c = card(2),\n d = card(3);",
         {"b", "c", "d"}},
        {"made with braces", "rt::ListBox list{\"list\", 1, 2, 3, 4};", {"list"}},
        {"after access and an inline function",
         "public:\n void f() { g(1, 2); }\n private:\n rt::Timer t = timer();",
         {"t"}},
        {"member functions that return one",
         "rt::Label gapCell(int n, int left);\n static rt::Label made();\n rt::Label& cell(int n);",
         {}},
        {"in comments and strings",
         "// rt::Label commented;\n rt::Shape s = bar(\"s, t; {\"); "
         "/* rt::Label l; */ rt::Shape u{'}'};",
         {"s", "u"}},
        {"of other types",
         "rt::Services& services_; std::string label;\n"
         "rt::FormSlot<X> slot{[] { return make(1, 2); }};",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Class Other comes first and declares a Label x, so an x in any result would show members
        // read from a class other than W.
        const std::string header = std::string("class Other { rt::Label x; };\n") +
                                   "class W : public rt::Form {\n" + c.members + "\n};\n";
        EXPECT_EQ(control_check::declaredControls(header, "W", kTypes), c.expected);
    }
}

// Only Label and Line count: Font and Control derive from nothing, the commented line declares no
// struct, and Line counts though the header ends inside its body.
TEST(DeclaredControls, TheControlTypesAreTheStructsDerivedFromControl) {
    const std::string header =
        "struct Font { int size; };\nstruct Control { Kind kind; };\n"
        "// struct Gone : Control {\nstruct Label : Control {\n};\nstruct Line : public Control {";
    EXPECT_EQ(control_check::controlTypes(header), (std::set<std::string>{"Label", "Line"}));
}

// Both labels are members from construction but reach the form's list only through list, so each
// case decides which are listed and how often.
struct Forgetful : rt::Form {
    Forgetful() : rt::Form("Forgetful", 1000, 1000) {}
    void list(std::initializer_list<rt::Control*> controls) { addControls(controls); }
    rt::Label shown = rt::makeLabel("shown", 0, 0, 495, 495, 12, 0, 0xFFFFFF);
    rt::Label forgotten = rt::makeLabel("forgotten", 600, 0, 495, 495, 12, 0, 0xFFFFFF);
};

// The names a read of Forgetful's header would give, passed straight to the check.
const std::vector<std::string> kMembers = {"shown", "forgotten"};

TEST(DeclaredControls, AWindowThatListsEachOnceAndNothingElsePasses) {
    Forgetful form;
    form.list({&form.shown, &form.forgotten});
    control_check::expectEveryDeclaredControlListed(form, kMembers);
}

// The failures the check reports about the form, each by its message.
std::vector<std::string> reportsAbout(const Forgetful& form,
                                      const std::vector<std::string>& members) {
    ::testing::TestPartResultArray failures;
    {
        // Failures on this thread go into failures instead of failing the running test; the
        // reporter's scope must end before they are read back.
        const ::testing::ScopedFakeTestPartResultReporter catcher(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        control_check::expectEveryDeclaredControlListed(form, members);
    }
    std::vector<std::string> messages;
    for (int i = 0; i < failures.size(); ++i) {
        const std::string message = failures.GetTestPartResult(i).message();
        // Only the text after the last newline is kept; with no newline rfind gives npos, and npos
        // + 1 wraps to 0, keeping the whole message.
        messages.push_back(message.substr(message.rfind('\n') + 1));
    }
    return messages;
}

TEST(DeclaredControls, EveryFaultOfTheListIsNamed) {
    struct Case {
        const char* what;
        std::function<void(Forgetful&)> list;
        std::vector<std::string> members;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {"forgotten",
         [](Forgetful& f) { f.list({&f.shown}); },
         kMembers,
         {"forgotten is declared but not listed"}},
        {"listed twice",
         [](Forgetful& f) {
             // A duplicate gives this one report and no other, though both members are listed.
             f.list({&f.shown, &f.forgotten, &f.shown});
         },
         kMembers,
         {"shown is listed twice"}},
        {"named unlike its member",
         [](Forgetful& f) {
             // The check goes by the control's name, not its address: the renamed label counts
             // neither as forgotten's entry nor as a declared member, so both faults are reported.
             f.forgotten.name = "renamed";
             f.list({&f.shown, &f.forgotten});
         },
         kMembers,
         {"forgotten is declared but not listed",
          "renamed is listed, but no member of that name is declared"}},
        {"a header that was not read",
         [](Forgetful& f) {
             // An empty member list gives a single report about the header, not one per listed
             // control.
             f.list({&f.shown, &f.forgotten});
         },
         {},
         {"no control declared: the window's header was not read"}},
    };
    for (const Case& c : cases) {
        // A fresh form for each case keeps a rename or a list from the case before out of its
        // result.
        Forgetful form;
        c.list(form);
        EXPECT_EQ(reportsAbout(form, c.members), c.reports) << c.what;
    }
}

}  // namespace
