/*
 * Parses arbitrary bytes as stored fields and, if they are accepted, requires that writing and
 * parsing them again gives equal fields.
 */
#include "Require.h"
#include "platform/storage/PersistentObject.h"

using namespace qb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = PersistentObject::parse({data, size});
    if (!fields) return 0;

    const auto saved = PersistentObject::parse(asBytes(PersistentObject::text(*fields)));
    require(saved && *saved == *fields, "saved fields read back the same");
    return 0;
}
