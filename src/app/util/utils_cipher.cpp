/*
 * Encrypts and decrypts text with OpenSSL. Both public calls check their text and then share
 * `RunCipher`, which derives the key through `GetKey` and differs only by direction. Failures
 * surface as `Error`, never as an empty result.
 */
#include "app/util/utils_cipher.h"

#include <memory>

#include <openssl/evp.h>

#include "build_settings.h"
#include "engine/core/error.h"
#include "engine/core/text_utils.h"

namespace hx {
namespace {

constexpr size_t KEY_LENGTH = 32;
constexpr size_t BLOCK_SIZE = 16;

/// The values are those that the cipher library takes.
enum class Direction { Decrypt = 0, Encrypt = 1 };

void RequireArgument(std::string_view value, std::string_view name) {
    if (value.empty()) throw Error("Value cannot be empty. (Parameter '{0}')", name);
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string RunCipher(Direction direction, std::string_view input, std::string_view pwd) {
    RequireArgument(pwd, "Key");
    RequireArgument(Utils::AES_IV, "IV");
    const std::string key = Utils::GetKey(pwd);
    // `GetKey` counts characters, while the cipher needs bytes. A password of one "é" is padded to
    // 32 characters but takes 33 bytes in UTF-8, and is refused here.
    if (key.size() != KEY_LENGTH) throw Error("A key of {0} bytes is not a valid size for AES-256", key.size());
    // OpenSSL takes lengths as `int`, so the size must fit before the cast below.
    if (!std::in_range<int>(input.size() + BLOCK_SIZE)) throw Error("{0} bytes are too many to cipher", input.size());

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 &EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one extra block is always enough room. For 20 bytes of plain
    // text the buffer holds 36, the update writes 16 and the final step 16, and the resize leaves
    // 32.
    std::string output(input.size() + BLOCK_SIZE, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    // The chain stops at the first step that fails, and the final step must write right behind the
    // body. When decrypting, that step is the one that checks the padding. The smart pointer frees
    // the context on the throwing path too.
    const bool isDone = cipher &&
                        EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(Utils::AES_IV),
                                          static_cast<int>(direction)) &&
                        EVP_CipherUpdate(cipher.get(), out, &bodySize, Bytes(input), static_cast<int>(input.size())) &&
                        EVP_CipherFinal_ex(cipher.get(), out + bodySize, &tailSize);
    if (!isDone) {
        throw Error(direction == Direction::Decrypt ? "The padding is invalid: the key is wrong or the data damaged"
                                                    : "The cipher failed");
    }
    output.resize(bodySize + tailSize);
    return output;
}

}  // namespace

const std::string_view Utils::AES_IV = build_settings::SAVE_IV;

std::string Utils::GetKey(std::string_view pwd) {
    // Decoding first means that cutting a long password cannot split a multi-byte character.
    std::u32string characters = DecodeUtf8(pwd);
    characters.resize(KEY_LENGTH, U'0');
    return EncodeUtf8(characters);
}

std::string Utils::EncryptAES(std::string_view plainText, std::string_view pwd) {
    RequireArgument(plainText, "plainText");
    return RunCipher(Direction::Encrypt, plainText, pwd);
}

std::string Utils::DecryptAES(std::string_view cipherText, std::string_view pwd) {
    RequireArgument(cipherText, "cipherText");
    return RunCipher(Direction::Decrypt, cipherText, pwd);
}

}  // namespace hx
