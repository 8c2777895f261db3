// Every setting and outside service of the web-shop link.
#pragma once

#include "host/settings.h"

namespace kzo::webshop::settings {

inline const Flag enabled{"USEMORVNKPLIN", false};

// Orders
inline const Secret orderKey{"MORVA_PKEY", "Orders: Prive sleutel", Store::LongOption};
inline const Flag downloadOrders{"MORVA_RPCOR", false};
inline const Flag uploadStockAfterOrders{"MORVA_SYNCSTO", false};
inline const Number defaultItem{"MORVAN_DEFFITEM", 0, Store::Parameter};
inline const Text syncDate{"MORVA_SYNCDATE", "20080101"};
inline const Text syncTime{"MORVA_SYNCTIME", "000000"};
// Read by the import, written by nothing of ours.
inline const Number importSourceType{"STDIMPSOURCETYPE", 0};

// Stock levels
inline const Secret stockKey{"MORVA_STOCKUPLKEY", "Update voorraad nivo: Prive sleutel",
                             Store::LongOption};

// Product list
inline const Number priceDebtor{"MORVAN_ACC", 0, Store::Parameter};
inline const Flag uploadList{"MORVA_UPLSTO", true};
inline const Flag uploadImages{"MORVA_UPLIM", true};

// FTP and the shop
inline const Text ftpUser{"MORVA_FTPUSER"};
inline const Secret ftpPassword{"MORVA_FTPPASS", "Instellen: Ftp password"};
inline const Text ftpServer{"MORVA_FTPSERVER"};
inline const Text ftpBaseFolder{"MORVA_FTPBASEFOLDER", "", Store::LongOption};
inline const Text httpBaseUrl{"MORVA_HTTPBASEFOLD", "", Store::LongOption};
inline const Text shopId{"MORVA_SHOPID"};
inline const Text listNumber{"MORVA_PRODLIJSTNR"};
inline const Text publicKey{"MORVA_PBSLEUTEL", "", Store::LongOption};

// The platform's RPC service.
inline const Service shopService{"MORVANE_RPC", "https://rpc.morvane.example"};

} // namespace kzo::webshop::settings
