#include "banking/U_ValidacaoHomologacaoBoleto.h"

#include "banking/U_EdocImpressaoBoleto.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "ui/Dialogs.h"

#include <array>

using namespace Qt::StringLiterals;

namespace korva {

THomologacaoBoleto HomologacaoBoleto;

namespace {

// Where a value of the key comes from.
enum class Origem { Boleto, Financeiro, Parametros, Observacao, Posto, Agencias };

struct CampoChave {
    Origem origem;
    const char* coluna; // of the dataset; none for the handed texts
    const char* rotulo; // the label; the six agency values have their own rows
};

// The key of version 1 in its order. The six agency values come joined with
// "|" as one text, so 53 entries make the 58 values.
const CampoChave CamposChave[] = {
    {Origem::Boleto, "NUMERO_DOCUMENTO_BOLETO", "Número Documento"},
    {Origem::Boleto, "IMPRESSAO_VENCIMENTO_FAT", "Impressão Vencimento"},
    {Origem::Boleto, "COMPLEMENTO_CEDENTE", "Complemento Cedente"},
    {Origem::Boleto, "VALOR_MINIMO_BOLETO", "Valor Mínimo Boleto"},
    {Origem::Boleto, "NAO_EMITE_BOLETO_FATURAMENTO", "Não Imprimir/Enviar Boleto no Faturamento"},
    {Origem::Boleto, "TAXA_ADICIONAL", "Taxa Adicional"},
    {Origem::Boleto, "PERCENTUAL_MORA_DIARIA", "Mora Diária"},
    {Origem::Boleto, "LOCAL_PAGAMENTO", "Local Pagamento"},
    {Origem::Boleto, "CARTEIRA", "Carteira"},
    {Origem::Boleto, "CARTEIRA_IMPRESSAO", "Carteira Boleto"},
    {Origem::Boleto, "ESPECIE_BOLETO", "Espécie Boleto"},
    {Origem::Boleto, "NOME_CEDENTE", "Nome Cedente"},
    {Origem::Boleto, "IMPRIME_ENDERECO_CEDENTE", "Imprime Endereço Cedente"},
    {Origem::Boleto, "ENDERECO_CEDENTE", "Endereço Cedente"},
    {Origem::Boleto, "IMPRIME_SACADOR_AVALISTA", "Imprime Sacador Avalista"},
    {Origem::Boleto, "USO_BANCO_COBRANCA", "Uso Banco"},
    {Origem::Boleto, "IMPRIME_DIGITO_VERIFICADOR", "Imprime Dígito Verificador"},
    {Origem::Boleto, "NOSSO_NUMERO_REGRA_PADRAO", "Seguir Regra Padrão para o Nosso Número"},
    {Origem::Boleto, "ACEITE_COBRANCA", "Aceite"},
    {Origem::Boleto, "CODIGO_CEDENTE_FORMATADO", "Código Cedente Formatado"},
    {Origem::Boleto, "CODIGO_CEDENTE", "Código Cedente"},
    {Origem::Boleto, "DIGITO_CEDENTE", "Dígito Cedente"},
    {Origem::Boleto, "CODIGO_EMPRESA_BANCO", "Código Empresa Banco"},
    {Origem::Boleto, "IDENTIFICACAO_EMPRESA_COBRANCA", "Identificação Empresa"},
    {Origem::Boleto, "SEQ_CONTA_CORRENTE_DEFAULT", "Sequencial Conta Corrente Default"},
    {Origem::Boleto, "CONTA_CORRENTE_DEFAULT", "Conta Corrente Default"},
    {Origem::Boleto, "DIGITO_CONTA_CORRENTE_DEFAULT", "Dígito Conta Corrente Default"},
    {Origem::Boleto, "TIPO_CONTA", "Tipo Conta"},
    {Origem::Boleto, "MULTA", "Multa"},
    {Origem::Boleto, "TIPO_IDENTIFICADOR_BOLETO", "Tipo Identificador Boleto"},
    {Origem::Boleto, "COBRANCA_REGISTRADA", "Cobrança Registrada"},
    {Origem::Boleto, "TIPO_COBRANCA_CARTEIRA", "Tipo Cobrança"},
    {Origem::Boleto, "CIP", "CIP"},
    {Origem::Boleto, "BOLETO_RESPONSABILIDADE", "Responsabilidade Boleto"},
    {Origem::Boleto, "DIAS_PROTESTO", "Dias Protesto"},
    {Origem::Boleto, "CODIGO_CONVENIO_PAGAMENTO", "Convênio Pagamento"},
    {Origem::Boleto, "LINHA_DIGITAVEL_RECIB_PAGADOR", "Imprime Linha Digitável no Recibo do Pagador"},
    {Origem::Boleto, "OPERACAO_DAYCOVAL", "Operação DAYCOVAL"},
    {Origem::Boleto, "CODIGO_CEDENTE_DAYCOVAL", "Código Cedente DAYCOVAL"},
    {Origem::Boleto, "DIGITO_CEDENTE_DAYCOVAL", "Dígito Cedente DAYCOVAL"},
    {Origem::Boleto, "NOME_BENEFICIARIO", "Nome Beneficiário"},
    {Origem::Financeiro, "IMPRIME_COMPROVANTE_ENTREGA", "Imprime Comprovante Entrega"},
    {Origem::Observacao, nullptr, "Observação"},
    {Origem::Posto, nullptr, "Posto Agência"},
    {Origem::Boleto, "SEQ_CONTA_CORRESPONDENTE", "Conta Correspondente"},
    {Origem::Boleto, "BANCO_CORRESPONDENTE", "Banco Correspondente"},
    {Origem::Agencias, nullptr, nullptr},
    {Origem::Parametros, "DESCONTO_ABATIMENTO_BOLETO", "Desconto Abatimento Boleto"},
    {Origem::Boleto, "NOSSO_NUMERO_INI", "Início Faixa"},
    {Origem::Boleto, "NOSSO_NUMERO_FIM", "Fim Faixa"},
    {Origem::Boleto, "PREFIXO_BOLETO", "Prefixo/Código Convenio"},
    {Origem::Boleto, "QUANTIDADE_RESTA_MSG", "Quantidade para Aviso"},
    {Origem::Boleto, "FLAG_MENSAGEM", "Exibir Aviso de Término da Faixa"},
};
const char* const RotulosAgencias[] = {"Agencia Default",        "Dígito Agência Default",
                                       "Agência Correspondente", "Dígito Agência Correspondente",
                                       "Conta Correspondente",   "Dígito Conta Correspondente"};

// The labels by the key's position, 0 to 57.
const QStringList& rotulos()
{
    static const QStringList r = [] {
        QStringList l;
        for (const CampoChave& c : CamposChave) {
            if (c.origem == Origem::Agencias) {
                for (const char* a : RotulosAgencias)
                    l.append(QString::fromUtf8(a));
            } else {
                l.append(QString::fromUtf8(c.rotulo));
            }
        }
        return l;
    }();
    return r;
}

// A field's text: empty for null (or no row), numbers in their shortest
// form with a decimal comma, as stored keys were written.
QString textoCampo(db::Dataset& d, const char* coluna)
{
    if (d.isEmpty())
        return {};
    return d.fieldByName(QString::fromLatin1(coluna)).asString();
}

const QString kCarrega = uR"sql(select /*PRG# 9070*/ h.id_homologacao_boleto, h.homologado, h.chave_boleto,
       h.data_chave_boleto, h.usuario_chave_boleto, h.versao_chave_boleto, h.id_especie_cobranca,
       h.sequencial_conta_corrente
  from korva_fin.homologacao_boleto h
 where h.id_especie_cobranca = :id_especie_cobranca
   and h.sequencial_conta_corrente = :sequencial_conta_corrente)sql"_s;

const QString kGravaChave = uR"sql(update korva_fin.homologacao_boleto
   set chave_boleto = :chave_boleto,
       data_chave_boleto = :data_chave_boleto,
       usuario_chave_boleto = :usuario_chave_boleto,
       versao_chave_boleto = :versao_chave_boleto)sql"_s;
const QString kGravaChaveFim = u" where id_homologacao_boleto = :id_homologacao_boleto"_s;

const QString kHistorico = uR"sql(insert into korva_fin.historico_homologacao
  (id_historico_homologacao, sequencial_conta_corrente, id_especie_cobranca, tipo, sequencial_titulo_receber,
   usuario, data)
values (nextval('korva_fin.sq_historico_homologacao'), :sequencial_conta_corrente, :id_especie_cobranca, 'B',
        :sequencial_titulo_receber, :usuario, :data))sql"_s;

const QString kDivergencia = uR"sql(insert into korva_fin.divergencia_homologacao_boleto
  (sequencial_conta_corrente, id_especie_cobranca, sequencial_titulo_receber, campo_alterado, valor_antigo,
   valor_novo)
values (:sequencial_conta_corrente, :id_especie_cobranca, :sequencial_titulo_receber, :campo_alterado,
        :valor_antigo, :valor_novo))sql"_s;

db::Session& sessao() { return *db::Session::defaultSession(); }

} // namespace

QString RotuloCampoHomologacao(int Posicao) { return rotulos().value(Posicao); }

QString MontaChaveHomologacao(db::Dataset& Boleto, db::Dataset& ParametrosFinanceiro, db::Dataset& Parametros,
                              const QString& Observacao, const QString& PostoAgencia, const QString& DadosAgencia)
{
    QStringList valores;
    for (const CampoChave& c : CamposChave) {
        switch (c.origem) {
        case Origem::Boleto: valores.append(textoCampo(Boleto, c.coluna)); break;
        case Origem::Financeiro: valores.append(textoCampo(ParametrosFinanceiro, c.coluna)); break;
        case Origem::Parametros: valores.append(textoCampo(Parametros, c.coluna)); break;
        case Origem::Observacao: valores.append(Observacao); break;
        case Origem::Posto: valores.append(PostoAgencia); break;
        case Origem::Agencias: valores.append(DadosAgencia); break;
        }
    }
    return valores.join(u'|');
}

void LimpaHomologacaoBoleto() { HomologacaoBoleto = THomologacaoBoleto(); }

void CarregaHomologacaoBoleto(THomologacaoBoleto& Registro, double IdEspecieCobranca, double SequencialContaCorrente)
{
    db::Query q;
    q.setSql(kCarrega);
    q.paramByName(u"id_especie_cobranca"_s).setAsFloat(IdEspecieCobranca);
    q.paramByName(u"sequencial_conta_corrente"_s).setAsFloat(SequencialContaCorrente);
    q.open();
    if (q.isEmpty())
        return;
    auto t = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asString(); };
    auto n = [&q](const char* c) { return q.fieldByName(QString::fromLatin1(c)).asFloat(); };
    Registro.Id_homologacao_boleto = n("id_homologacao_boleto");
    Registro.Homologado = t("homologado");
    Registro.Chave_boleto = t("chave_boleto");
    Registro.Data_chave_boleto = t("data_chave_boleto");
    Registro.Usuario_chave_boleto = t("usuario_chave_boleto");
    Registro.Versao_chave_boleto = t("versao_chave_boleto");
    Registro.Id_especie_cobranca = n("id_especie_cobranca");
    Registro.sequencial_conta_corrente = n("sequencial_conta_corrente");
}

void ApagaDivergenciasHomologacao()
{
    // The table is per session: only this session's rows go.
    sessao().exec(u"delete from korva_fin.divergencia_homologacao_boleto"_s);
}

bool ExisteDivergenciaHomologacao()
{
    const db::Result r = sessao().exec(u"select count(1) from korva_fin.divergencia_homologacao_boleto"_s);
    return r.text(0, 0).toInt() > 0;
}

void GravaDivergenciaHomologacao(const QString& Campo, const QString& ValorAntigo, const QString& ValorNovo)
{
    db::Params p;
    p.add(u"sequencial_conta_corrente"_s).setAsFloat(HomologacaoBoleto.sequencial_conta_corrente);
    p.add(u"id_especie_cobranca"_s).setAsFloat(HomologacaoBoleto.Id_especie_cobranca);
    p.add(u"sequencial_titulo_receber"_s).setAsFloat(HomologacaoBoleto.Sequencial_titulo_receber);
    p.add(u"campo_alterado"_s).setAsString(Campo);
    p.add(u"valor_antigo"_s).setAsString(ValorAntigo);
    p.add(u"valor_novo"_s).setAsString(ValorNovo);
    sessao().exec(kDivergencia, p);
}

void GravaChaveHomologacao(const QString& ChaveCifrada)
{
    const THomologacaoBoleto& h = HomologacaoBoleto;
    const QDateTime agora = DataServidor();
    const QString usuario = UsuarioBanco();
    bool numerica = false;
    const int versao = h.Versao_chave_boleto.toInt(&numerica);
    db::Params p;
    p.add(u"chave_boleto"_s).setAsString(ChaveCifrada);
    p.add(u"data_chave_boleto"_s).setAsDateTime(agora);
    p.add(u"usuario_chave_boleto"_s).setAsString(usuario);
    p.add(u"versao_chave_boleto"_s).setAsInteger(numerica ? versao : 1);
    p.add(u"id_homologacao_boleto"_s).setAsFloat(h.Id_homologacao_boleto);
    // The flag goes from null to 0 only; a 0 stays as it is.
    sessao().exec(kGravaChave + (h.Homologado.isEmpty() ? u", homologado = 0"_s : QString()) + kGravaChaveFim, p);

    db::Params hp;
    hp.add(u"sequencial_conta_corrente"_s).setAsFloat(h.sequencial_conta_corrente);
    hp.add(u"id_especie_cobranca"_s).setAsFloat(h.Id_especie_cobranca);
    hp.add(u"sequencial_titulo_receber"_s).setAsFloat(h.Sequencial_titulo_receber);
    hp.add(u"usuario"_s).setAsString(usuario);
    hp.add(u"data"_s).setAsDateTime(agora);
    sessao().exec(kHistorico, hp);
}

void ComparaCamposChave(const QStringList& Anterior, const QStringList& Atual)
{
    if (Anterior.size() == Atual.size()) {
        const qsizetype n = qMin<qsizetype>(Atual.size(), rotulos().size());
        for (qsizetype i = 0; i < n; ++i)
            if (Anterior.at(i) != Atual.at(i))
                GravaDivergenciaHomologacao(rotulos().at(i), Anterior.at(i), Atual.at(i));
        return;
    }
    GravaDivergenciaHomologacao(u"ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE"_s,
                                QString::number(Anterior.size() - 1), QString::number(Atual.size() - 1));
    ui::Dialogs::instance().message(u"Houve Alteração na quantidade de registro que compõem a chave de homologação!"_s,
                                    ui::MsgType::Warning, ui::Ok, u".:: Erro ::."_s);
}

void ComparaChaveHomologacao(const QString& ChaveAtual)
{
    const QString& cifrada = HomologacaoBoleto.Chave_boleto;
    const QString anterior = cifrada.isEmpty() ? QString() : CriptografaTexto(u"D"_s, cifrada, QString());
    const QStringList camposAnteriores = SeparaTexto(anterior, u"|"_s);
    const QStringList camposAtuais = SeparaTexto(ChaveAtual, u"|"_s);
    if (HomologacaoBoleto.Versao_chave_boleto == u"1")
        ComparaCamposChave(camposAnteriores, camposAtuais);
}

void ValidaHomologacaoBoleto(TF_eDocImpressaoBoleto& Gerador)
{
    db::Query& boleto = *Gerador.Q_Impressao_Boleto_Laser;
    if (!boleto.active() || boleto.isEmpty()) {
        LimpaHomologacaoBoleto();
        return;
    }
    try {
        ApagaDivergenciasHomologacao();
        LimpaHomologacaoBoleto();
        const db::Field& correspondente = boleto.fieldByName(u"SEQ_CONTA_CORRESPONDENTE"_s);
        const double conta = correspondente.isNull()
                                 ? boleto.fieldByName(u"SEQ_CONTA_CORRENTE_DEFAULT"_s).asFloat()
                                 : correspondente.asFloat();
        const double especie = boleto.fieldByName(u"ID_ESPECIE_COBRANCA"_s).asFloat();
        CarregaHomologacaoBoleto(HomologacaoBoleto, especie, conta);
        if (HomologacaoBoleto.Id_homologacao_boleto == 0) {
            LimpaHomologacaoBoleto();
            return;
        }
        THomologacaoBoleto& h = HomologacaoBoleto;
        h.Sequencial_titulo_receber = boleto.fieldByName(u"SEQUENCIAL_TITULO_RECEBER"_s).asFloat();
        if (h.Versao_chave_boleto.isEmpty() || h.Versao_chave_boleto == u"0")
            h.Versao_chave_boleto = u"1"_s;
        const QString chave =
            h.Versao_chave_boleto == u"1"
                ? MontaChaveHomologacao(boleto, *Gerador.Q_ParametrosFinanceiro, *Gerador.Q_Parametros,
                                        Gerador.V_ObservacaoBoleto, Gerador.V_PostoAgencia,
                                        Gerador.V_DadosAgenciaBoleto)
                : QString();
        const QString cifrada = chave.isEmpty() ? QString() : CriptografaTexto(u"E"_s, chave, QString());
        if (h.Homologado.isEmpty() || h.Homologado == u"0") {
            GravaChaveHomologacao(cifrada);
            ui::Dialogs::instance().message(u"ATENÇÃO! Conta Corrente em Homologação!"_s, ui::MsgType::Warning, ui::Ok,
                                            u".:: Advertência ::."_s);
        } else {
            ComparaChaveHomologacao(chave);
        }
    } catch (...) {
        LimpaHomologacaoBoleto();
        throw;
    }
    LimpaHomologacaoBoleto();
}

} // namespace korva
