#pragma once
#include "devserver/ApiRouter.h"

namespace Quorvela::DevServer {

// "public/get-dna-data": without "ids" the world's reply of every definition; with "ids" (decimal, ","
// between them) only the definitions of those ids, in the order asked, each taken from the world's reply
// that id chooses (so a changed definition comes with its new checksum). Unknown ids are left out.
void RegisterDnaEndpoints(ApiRouter& router);

} // namespace Quorvela::DevServer
