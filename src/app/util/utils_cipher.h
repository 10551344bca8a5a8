#pragma once

#include <string>
#include <string_view>

namespace hx {

/// AES-256 in CBC mode with PKCS7 padding, under the build's fixed vector. Empty arguments throw.
namespace Utils {

extern const std::string_view AES_IV;
/// The key text, padded with "0" or cut to 32 characters.
std::string GetKey(std::string_view pwd);
std::string EncryptAES(std::string_view plainText, std::string_view pwd);
/// Throws for a wrong key or damaged bytes, as far as the padding shows them.
std::string DecryptAES(std::string_view cipherText, std::string_view pwd);

}  // namespace Utils
}  // namespace hx
