-- ---- NF-e text-layout export ----
-- The text of each invoice as last written for the outside NF-e emitter, and
-- what the export reads that the invoicing does not keep elsewhere.

-- One text per invoice: exporting it again replaces it.
ALTER TABLE korva_mat.arquivo_texto_nfe DROP COLUMN IF EXISTS id_arquivo_texto_nfe;
DROP INDEX IF EXISTS korva_mat.arquivo_texto_nfe_nota;
DELETE FROM korva_mat.arquivo_texto_nfe WHERE sequencial_nota_saida IS NULL;
ALTER TABLE korva_mat.arquivo_texto_nfe
  ALTER COLUMN sequencial_nota_saida SET NOT NULL,
  ADD COLUMN IF NOT EXISTS nfe text,
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(30);
ALTER TABLE korva_mat.arquivo_texto_nfe ADD PRIMARY KEY (sequencial_nota_saida);

CREATE TABLE IF NOT EXISTS korva_mat.arquivo_texto_nfe_entrada (
  sequencial_nota_entrada numeric PRIMARY KEY,
  nfe                     text,
  data_criacao            timestamp(0) without time zone,
  usuario_criacao         varchar(30)
);

-- Where the file goes, the web emitter's address, whether the conference
-- copy is shown, and the header's settings.
ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS pasta_destino_nfe varchar(255),
  ADD COLUMN IF NOT EXISTS ip_nfe varchar(60),
  ADD COLUMN IF NOT EXISTS porta_nfe varchar(10),
  ADD COLUMN IF NOT EXISTS imprime_danfe_conferencia numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS formato_impressao_danfe numeric(1),
  ADD COLUMN IF NOT EXISTS versao_processo_emissao_nfe varchar(20),
  ADD COLUMN IF NOT EXISTS casa_decimal_peso_nfe numeric(1) DEFAULT 3,
  ADD COLUMN IF NOT EXISTS exibe_valor_frete_nfe numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS exibe_peso_nfe_saida numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS exibe_peso_nfe_entrada numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS imprime_icms_frete_nota numeric(1) DEFAULT 0;

ALTER TABLE korva.config_korva
  ADD COLUMN IF NOT EXISTS recupera_ipi numeric(1) DEFAULT 0;

ALTER TABLE korva_fis.empresa
  ADD COLUMN IF NOT EXISTS inscricao_municipal varchar(20),
  ADD COLUMN IF NOT EXISTS cnae varchar(10);

ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS id_pais numeric;
ALTER TABLE korva_agr.propriedade_rural ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);
ALTER TABLE korva_fis.pais ADD COLUMN IF NOT EXISTS codigo_bacen numeric(5);
ALTER TABLE korva_ven.condicao_pagamento ADD COLUMN IF NOT EXISTS tipo_condicao numeric(1);
ALTER TABLE korva_fin.local_entrega
  ADD COLUMN IF NOT EXISTS cgc varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);
ALTER TABLE korva_mat.item_saida_produto
  ADD COLUMN IF NOT EXISTS situacao_tributaria_ipi varchar(3),
  ADD COLUMN IF NOT EXISTS base_ipi numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi_nfe numeric(7,4),
  ADD COLUMN IF NOT EXISTS base_icms numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS modalidade_bc numeric(1),
  ADD COLUMN IF NOT EXISTS modalidade_bc_st numeric(1),
  ADD COLUMN IF NOT EXISTS reducao_bc_st numeric(7,4),
  ADD COLUMN IF NOT EXISTS base_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_icms_st numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_pis varchar(3),
  ADD COLUMN IF NOT EXISTS base_pis numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_pis numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_pis_nfe numeric(15,2),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_cofins varchar(3),
  ADD COLUMN IF NOT EXISTS base_cofins numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_cofins numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_cofins_nfe numeric(15,2);

-- Inbound invoices as the text reads them.
ALTER TABLE korva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS nota_entrada numeric,
  ADD COLUMN IF NOT EXISTS serie varchar(3),
  ADD COLUMN IF NOT EXISTS id_nota_fiscal numeric,
  ADD COLUMN IF NOT EXISTS sequencial_categoria numeric,
  ADD COLUMN IF NOT EXISTS codigo_cliente numeric,
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric,
  ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric,
  ADD COLUMN IF NOT EXISTS placa_veiculo varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_frete varchar(1),
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2),
  ADD COLUMN IF NOT EXISTS descontos numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas_acessorias numeric(15,2),
  ADD COLUMN IF NOT EXISTS frete numeric(15,2),
  ADD COLUMN IF NOT EXISTS peso_liquido numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_bruto numeric(15,3),
  ADD COLUMN IF NOT EXISTS especie_volumes varchar(60),
  ADD COLUMN IF NOT EXISTS observacoes varchar(4000),
  ADD COLUMN IF NOT EXISTS observacoes_adicionais varchar(4000);
ALTER TABLE korva_mat.item_entrada
  ADD COLUMN IF NOT EXISTS detalhes varchar(500),
  ADD COLUMN IF NOT EXISTS unidade_entrada varchar(6),
  ADD COLUMN IF NOT EXISTS valor_unitario numeric(21,10),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao numeric,
  ADD COLUMN IF NOT EXISTS situacao_tributaria_icms varchar(3),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_ipi varchar(3),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_pis varchar(3),
  ADD COLUMN IF NOT EXISTS situacao_tributaria_cofins varchar(3);
ALTER TABLE korva_mat.material
  ADD COLUMN IF NOT EXISTS nome varchar(120),
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric;
ALTER TABLE korva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric,
  ADD COLUMN IF NOT EXISTS imprime_nota numeric(1) DEFAULT 1;
CREATE TABLE IF NOT EXISTS korva_mat.tributacao_entrada (
  id_tributacao_entrada   numeric PRIMARY KEY,
  sequencial_nota_entrada numeric NOT NULL,
  codigo_tipo_imposto     numeric,
  codigo_tipo_tributacao  numeric,
  base_calculo            numeric(15,2),
  aliquota                numeric(7,4),
  imposto_creditado       numeric(15,2)
);
CREATE INDEX IF NOT EXISTS tributacao_entrada_nota ON korva_mat.tributacao_entrada (sequencial_nota_entrada);
