#pragma once

#include <QString>
#include <QStringList>

namespace korva::modalidade {

// The panels of a tax sub-tab, by their keys: exercicio, outras, receita, inscricao, parcela,
// divida, honorario, pagamento, referencia, servico, tipoDocumento, fgts.
const QStringList& ChavesPaineisTributo();

// What a tax code of a paying bank shows on its tax sub-tab.
struct PaineisTributo {
    bool trata = false;       // the code is one of the bank's tax codes
    QString exercicio;        // caption of the exercise
    int tamanhoExercicio = 0; // 0: free
    QStringList paineis;      // shown; the sub-tab's other panels hidden
    int referencia = -1;      // reference number: 1 enabled, 0 disabled, -1 unchanged
};
PaineisTributo PaineisDoTributo(int Banco, int Leiaute, const QString& Codigo);

// The payee-account fields a code leaves enabled on the banks with fixed lists.
struct ContaHabilitada {
    bool banco = true;
    bool agencia = true;
    bool conta = true;
};
ContaHabilitada ContaDoCodigo(int Banco, int Leiaute, const QString& Codigo);

// An option of a radio group enabled by the codes of its row ("-" stands for no code).
struct OpcaoPorCodigo {
    const char* grupo;
    const char* valor;
    const char* codigos;
};
// Unibanco's service types and clearing houses.
const std::vector<OpcaoPorCodigo>& OpcoesUnibanco();

} // namespace korva::modalidade
