// Full paths as the file errors name them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "common/FileText.h"

namespace tavix {
namespace {

// A relative path is taken against the current folder, and "." and ".." are resolved, as
// the platform names a file in its messages.
TEST(FileText, FullPathIsAbsoluteAndResolvesDots) {
  char cwd[PATH_MAX];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  const std::string folder = cwd;
  EXPECT_EQ(FullPath("tovm.txt"), folder + "/tovm.txt");
  EXPECT_EQ(FullPath("./tovm.txt"), folder + "/tovm.txt");
  EXPECT_EQ(FullPath("sub/../lib/a.lib"), folder + "/lib/a.lib");
  EXPECT_EQ(FullPath("/x/./y/../z.txt"), "/x/z.txt");
  EXPECT_EQ(FullPath("/x//y.txt"), "/x/y.txt");
}

}  // namespace
}  // namespace tavix
