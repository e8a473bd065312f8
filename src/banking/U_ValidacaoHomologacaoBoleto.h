#pragma once

#include <QString>
#include <QStringList>

namespace korva {

namespace db {
class Dataset;
}
class TF_eDocImpressaoBoleto;

// The approval row under check; emptied before and after every check.
struct THomologacaoBoleto {
    double Id_homologacao_boleto = 0; // 0: none
    QString Homologado;               // the flag as text, empty when null
    QString Chave_boleto;             // the stored key, enciphered
    QString Data_chave_boleto;
    QString Usuario_chave_boleto;
    QString Versao_chave_boleto;
    QString Descricao_conta;
    double Sequencial_titulo_receber = 0;
    double Id_especie_cobranca = 0;
    double sequencial_conta_corrente = 0;
};
extern THomologacaoBoleto HomologacaoBoleto;

// Checks the boleto configuration of the generator's current title against
// its account's approval: an account in approval records the configuration's
// key; an approved one leaves a divergence row for each changed field.
void ValidaHomologacaoBoleto(TF_eDocImpressaoBoleto& Gerador);
// True when this session's last check left divergence rows.
bool ExisteDivergenciaHomologacao();

// The 58 values of the key, version 1, joined with "|".
QString MontaChaveHomologacao(db::Dataset& Boleto, db::Dataset& ParametrosFinanceiro, db::Dataset& Parametros,
                              const QString& Observacao, const QString& PostoAgencia, const QString& DadosAgencia);
// The label a divergence of the key's position carries.
QString RotuloCampoHomologacao(int Posicao);
void CarregaHomologacaoBoleto(THomologacaoBoleto& Registro, double IdEspecieCobranca, double SequencialContaCorrente);
void LimpaHomologacaoBoleto();
void ApagaDivergenciasHomologacao();
void ComparaChaveHomologacao(const QString& ChaveAtual);
// Runs in the session's current transaction state: no commit of its own.
void GravaChaveHomologacao(const QString& ChaveCifrada);
void ComparaCamposChave(const QStringList& Anterior, const QStringList& Atual);
void GravaDivergenciaHomologacao(const QString& Campo, const QString& ValorAntigo, const QString& ValorNovo);

} // namespace korva
