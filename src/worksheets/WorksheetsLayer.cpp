// Worksheet types, one source file each, grouped by category in the folders below.
namespace tv {}
