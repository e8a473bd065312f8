#pragma once

#include <QString>

#include <vector>

namespace korva {

// How a mapped field is written in the JSON object.
enum TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

// One mapping entry: the dataset column that feeds an API field (empty when
// none does) and the field's JSON type.
class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(const QString& NomeColunaDataSet, const QString& NomeColunaAPI, TJSONTipoCampo TipoDoCampoJSON)
        : NomeColunaDataSet(NomeColunaDataSet), NomeColunaAPI(NomeColunaAPI), TipoDoCampoJSON(TipoDoCampoJSON)
    {
    }
    QString NomeColunaDataSet;
    QString NomeColunaAPI;
    TJSONTipoCampo TipoDoCampoJSON;
};

// A mapping list: its item keys, in the order the keys are written.
struct ItemMapeamento {
    QString chave;
    TDeDadosParaJSON campo;
};
using ListaMapeamento = std::vector<ItemMapeamento>;

} // namespace korva
