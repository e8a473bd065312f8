// The mapping engine's steps that only the oldest generation (NF-e 2.00,
// CT-e 1.04) takes: a CT-e component without a parameter row carrying the
// last row's material and PIS/COFINS, the current row's derivation from its
// material, and the nature's default IPI code.
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "inbound/xml_import/LeitorDocumentoFiscal.h"

namespace korva {

// Completes the current row of RxMemoryData where the usual parameter data is absent or has to be
// derived again. The values of a parameter row are copied out while its query stands on that row,
// and a later component without a row of its own is filled from that copy. The PIS rate is kept as
// a variant, so a null survives until it is used. The other two steps rework the current row after
// its material is known and replace its IPI code with the nature's default. No row is appended
// here; the caller provides it.
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ParametroLembrado
TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::parametroLembrado(db::Query& r)
{
    ParametroLembrado l;
    l.unidade = r.fieldByName(QStringLiteral("UNIDADE_MEDIDA")).asString();
    l.material = r.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString();
    l.nome = r.fieldByName(QStringLiteral("MATERIAL_DESCRICAO_DE")).asString();
    l.cstPisCofins = r.fieldByName(QStringLiteral("CST_PIS_COFINS")).asString();
    l.aliquotaPis = r.fieldByName(QStringLiteral("ALIQUOTA_PIS")).value();
    return l;
}

// Fields are written from the start, so the row must already accept edits, and it is left unposted
// for the caller. Tax figures go first into members, as text, and valoresDosImpostosNoItem is
// called once they are all set.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::componenteSemParametro(const xml_import::PrestacaoCTe& p,
                                                                     const QVariant& seq, const ParametroLembrado& l)
{
    db::MemTable& t = *RxMemoryData;
    const auto f = [&t](const char* nome) -> db::Field& { return t.fieldByName(QLatin1String(nome)); };
    // Reopens one of the shared DE-PARA queries for a code and category and tells whether a row
    // was found. The close matters because the query may still hold the previous component's
    // result.
    const auto abre = [&seq](db::Query* q, const char* campo, const QString& valor, const char* categoria) {
        q->close();
        q->paramByName(QLatin1String(campo)).setValue(valor);
        q->paramByName(QLatin1String(categoria)).setValue(seq);
        q->open();
        return !q->isEmpty();
    };
    IdClassificacaoFiscal = 0;
    f("ProdutoQtde").setAsFloat(1);
    f("UnidadeMedida").setAsString(l.unidade);
    f("ProdutoPara").setAsString(l.material);
    editaItem();
    f("DescricaoProdutoPara").setAsString(l.nome);
    f("AplicacaoDireta").clear();
    // CFOP and ICMS as a component with its row.
    f("CfopDe").setAsString(p.CFOP);
    const bool cfop = abre(Q_NatOperacao, "CODIGO_NATUREZA_OPERACAO_DE", p.CFOP, "SEQUENCIAL_CATEGORIA_ENTRADA");
    // Without a mapping the PARA code is blanked, so no earlier value stays in the row.
    f("CfopPara").setAsString(cfop ? Q_NatOperacao->fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO_PARA")).asString()
                                   : QString());
    AliquotaICMS = p.icms.Aliquota;
    AliquotaICMSST = p.icms.AliquotaST;
    BaseICMS = p.icms.Base;
    BaseICMSST = p.icms.BaseST;
    ValorICMS = p.icms.Valor;
    ValorICMSST = p.icms.ValorST;
    CstICMS = p.icms.CST;
    // The removal works on a copy: a CST of "-1" leaves IcmsDe empty, while CstICMS keeps "-1" and
    // the lookup below still searches for it.
    f("IcmsDe").setAsString(QString(CstICMS).remove(QStringLiteral("-1")));
    const bool icms = abre(Q_STIcmsPara, "CODIGO_ST_DE", CstICMS, "SEQUENCIAL_CATEGORIA_ENTRADA");
    f("IcmsPara").setAsString(icms ? Q_STIcmsPara->fieldByName(QStringLiteral("CODIGO_ST_PARA")).asString() : QString());
    // IPI: "053" without a row; without its DE-PARA the PARA code stays as it was.
    AliquotaIPI = QStringLiteral("0");
    CstIPI = QStringLiteral("053");
    BaseIPI = ValorIPI = QStringLiteral("0");
    f("IpiDe").setAsString(CstIPI);
    if (abre(Q_IPIPara, "CODIGO_SITUACAO_IPI_DE", CstIPI, "CODIGO_CATEGORIA_ENTRADA"))
        f("IpiPara").setAsString(Q_IPIPara->fieldByName(QStringLiteral("CODIGO_SITUACAO_IPI_PARA")).asString());
    // PIS/COFINS: the last row's code and PIS rate, no COFINS rate.
    CstCOFINS.clear();
    CstPIS.clear();
    f("CofinsDe").clear();
    for (const char* c : {"BaseCalculoCofins", "ValorCofins", "BaseCalculoPIS", "ValorPIS", "AliquotaCofins"})
        f(c).setAsFloat(0);
    // A rate that is null, or was never remembered, becomes 0.
    f("AliquotaPis").setAsFloat(l.aliquotaPis.isValid() && !l.aliquotaPis.isNull() ? l.aliquotaPis.toDouble() : 0);
    f("CofinsPara").setAsString(l.cstPisCofins);
    valoresDosImpostosNoItem();
    for (const char* c : {"ValorFrete", "DescontoItem", "DespesasAcessorias"})
        f(c).setAsFloat(0);
    // The remembered unit is present only while the steps above run; the row ends without one.
    f("UnidadeMedida").clear();
}

// Leaves the row in the mode it was found in: from browse it is edited, derived and posted; from
// edit it is posted and reopened. A row without a material is not touched.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::derivaLinhaAtual()
{
    db::MemTable& t = *RxMemoryData;
    db::Field& produto = t.fieldByName(QStringLiteral("ProdutoPara"));
    if (produto.asString().isEmpty())
        return;
    // The grid's edit of the row goes on after it.
    const bool editando = t.state() != db::DatasetState::Browse;
    editaItem();
    rxmDataProdutoChange(produto);
    // The change handler may already have left edit mode, so the state is checked again before
    // posting.
    if (t.state() != db::DatasetState::Browse)
        t.post();
    if (editando)
        t.edit();
}

// An empty CFOP, an unknown nature or a null default leaves IpiPara as it was. Otherwise the row
// must be open for editing.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ipiPadraoDaCfop(const QString& cfop)
{
    if (cfop.isEmpty())
        return;
    db::Query q(this);
    q.setSql(QStringLiteral("SELECT /*PRG 1766*/ CST_PADRAO_IPI FROM KORVA_MAT.NATUREZA_OPERACAO"
                            " WHERE OPERACAO = 'E' AND CODIGO_NATUREZA_OPERACAO::text = :CODIGO"));
    // The column is cast to text in the query, so the parameter is typed as a string to compare
    // text with text.
    q.paramByName(QStringLiteral("CODIGO")).setDataType(db::DataType::String);
    q.paramByName(QStringLiteral("CODIGO")).setAsString(cfop);
    q.open();
    if (q.isEmpty() || q.fields().at(0)->isNull())
        return;
    // Read before the close, since the field belongs to the open query.
    const QString ipi = q.fields().at(0)->asString();
    q.close();
    RxMemoryData->fieldByName(QStringLiteral("IpiPara")).setAsString(ipi);
}

} // namespace korva
