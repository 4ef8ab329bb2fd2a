// The exit's unload order: the named windows first, in the given order, whatever order they were
// loaded in; a window not loaded is passed over; the others follow, so none stays loaded.
#include <gtest/gtest.h>

#include "platform/controls/form_host.h"

namespace sundrel {
namespace {

struct Recorded : Form {
  Recorded(const QString& name, QStringList& log) : Form(name), log(log) {}
  void Form_Unload(int& /*cancel*/) override { log << objectName(); }
  QStringList& log;
};

TEST(UnloadOrder, NamedWindowsGoFirstInTheirOrderAndTheRestAfter) {
  QStringList log;
  auto host = [&log](const char* name) {
    return std::make_unique<FormHost<Recorded>>([&log, name] { return std::make_unique<Recorded>(name, log); });
  };
  auto form15 = host("Form15"), extra = host("Form17"), form2 = host("Form2"), form1 = host("Form1");
  for (auto* h : {form15.get(), extra.get(), form2.get(), form1.get()}) h->Get();
  EXPECT_TRUE(Form::UnloadAll({"Form1", "VideoForm", "Form2", "Form15"}));
  EXPECT_EQ(log, (QStringList{"Form1", "Form2", "Form15", "Form17"}));
  EXPECT_TRUE(Form::LoadedForms().empty());
}

}  // namespace
}  // namespace sundrel
