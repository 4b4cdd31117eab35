#pragma once

#include "criteria/A.h"
#include "criteria/maximax.h"
#include "criteria/maximin.h"
#include "tests/User.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

// Every test begins in a newly started maximax, and must account for each box that it meets.
class CriteriaFixture : public testing::Test, protected User {
protected:
    void SetUp() override { Start(criteria::Maximax); }
    void TearDown() override { EXPECT_THAT(Boxes(), IsEmpty()); }

    void Start(const criteria::Criterion& criterion, const std::string& document = "") {
        form = &User::Start<criteria::TForm1>(criterion.title, criterion, document);
    }

    const Texts example{"10|4", "5|2.5", "8|8", "MAX|MIN"};
    criteria::TForm1* form = nullptr;
};
