#pragma once

#include "tests/Folder.h"
#include "tests/User.h"
#include "weighting/A.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

// Every test begins in a newly started KUZ, and must account for each box that it meets.
class WeightingFixture : public testing::Test, protected User {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { EXPECT_THAT(Boxes(), IsEmpty()); }

    void Start(const std::string& document = "") {
        form = &User::Start<weighting::TForm1>(weighting::Title, document);
    }

    void Enter(const Texts& matrix, const std::string& weights) {
        EnterMatrix(matrix);
        TypeRow("tezine", 1, weights);
    }

    void Open(const std::string& lines) { Choose("Open1", folder.Write("a.qen", Lines(lines))); }

    const Texts example{"10|2", "5|4", "MAX|MIN"};
    Folder folder;
    weighting::TForm1* form = nullptr;
};
