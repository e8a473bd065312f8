#pragma once

#include <QString>
#include <QStringList>
#include <vector>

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

// A radio group of a paying bank's sub-tab, with the codes that switch it.
struct GrupoPorCodigo {
    int banco;
    int leiaute; // 237: 1 CNAB 240; -1 the other banks
    const char* subAba;
    const char* nome;
    const char* titulo;
    const char* campo;
    // "value=caption=codes": enabled for the codes; "!codes" for all codes but these; no codes: never switched.
    std::vector<const char*> opcoes;
    const char* desabilitaGrupo; // codes disabling the whole group
    const char* ocultaGrupo;     // codes hiding it
};
const std::vector<GrupoPorCodigo>& GruposPorCodigo();
// Whether an option's codes ("" never switched, "!..." all but) enable it for a code.
bool OpcaoHabilitada(const QString& Codigos, const QString& Codigo);

} // namespace korva::modalidade
