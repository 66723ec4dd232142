// The demo blaster passes the checks every family passes, as a family in the registry would.
#include "demo_blaster.h"
#include "support/family_checks.h"

namespace {

class DemoFamily : public weapons_test::FamilyCheck {
  protected:
    void SetUp() override {
        FamilyCheck::SetUp();
        kit_test::kKitBlasterFamily.registerTemplates(*world);
    }
};

TEST_F(DemoFamily, PassesTheFamilyChecks) {
    CheckFamily(kit_test::kKitBlasterFamily.templateName, 0);
}

}  // namespace
