#include "io/schema_v1/project_file.hpp"

#include "io/schema_v1/full_project.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace qv::io::schema_v1 {
namespace {

std::string write(const ProjectFileV1& doc) {
    json::Writer w;
    auto ok = doc.serialize(w);
    EXPECT_TRUE(ok);
    return w.take_output();
}

TEST(ProjectFile, FullFileRoundTripsByteForByte) {
    auto doc = parse_json_project_file_v1(testing::kFullProject);
    ASSERT_TRUE(doc) << doc.error().display();
    EXPECT_EQ(write(*doc), testing::kFullProject);
    auto again = parse_json_project_file_v1(write(*doc));
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, *doc);
}

}  // namespace
}  // namespace qv::io::schema_v1
