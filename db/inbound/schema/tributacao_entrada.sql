CREATE INDEX IF NOT EXISTS tributacao_entrada_nota_cfop
  ON korva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_natureza_operacao);

-- The rows as the detail's grids read them: the key under the grids' name,
-- the CFOP's name, the taxation kind's text and the withholding code.
CREATE OR REPLACE VIEW korva_mat.v_tributacao_entrada AS
SELECT t.id_tributacao_entrada sequencial_tributacao_entrada, t.sequencial_nota_entrada, t.codigo_tipo_imposto,
       t.codigo_tipo_tributacao, t.codigo_natureza_operacao, n.nome descricao_natureza_operacao,
       CASE t.codigo_tipo_tributacao WHEN 1 THEN 'Tributado' WHEN 2 THEN 'Isentas' WHEN 3 THEN 'Outras'
                                     WHEN 4 THEN 'Diferença' END::varchar(30) tributacao,
       t.base_calculo, t.aliquota, t.imposto_creditado, t.observacoes, t.reducao_base_icms, t.imposto_calculado,
       t.id_tributacao_base, t.aliquota_icms_corresp, t.origem, t.destacado, t.id_tipo_retencao_irrf,
       t.liberado_imposto_creditado, r.codigo_retencao
  FROM korva_mat.tributacao_entrada t
  LEFT JOIN korva_mat.natureza_operacao n ON n.codigo_natureza_operacao = t.codigo_natureza_operacao
  LEFT JOIN korva_fis.tipo_retencao_irrf r ON r.id_tipo_retencao_irrf = t.id_tipo_retencao_irrf;
