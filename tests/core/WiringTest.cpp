// Proves that the game library and its own libraries are linked and usable.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <pugixml.hpp>
#include <string>

#include "src/core/GameTypes.h"

TEST(Wiring, GameLibraries) {
    core::RegisterGameTypes();

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<root><item key=\"k\">v</item></root>"));
    EXPECT_STREQ(doc.child("root").child("item").attribute("key").value(), "k");

    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    const std::string input = "abc";
    // SHA-256 of "abc" is a well-known test vector that starts with 0xba and ends with 0xad. The
    // call's result and the 32-byte length are asserted first because the digest buffer is
    // uninitialised until EVP_Digest succeeds.
    ASSERT_EQ(EVP_Digest(input.data(), input.size(), digest, &length, EVP_sha256(), nullptr), 1);
    ASSERT_EQ(length, 32u);
    EXPECT_EQ(digest[0], 0xba);
    EXPECT_EQ(digest[31], 0xad);
}
