-- ---- NF-e content of the tx2 text ----
-- What the invoicing run leaves of one NF-e for the document manager: the
-- document's own data (issuer from the company, recipient, totals, transport)
-- on KORVA_NFE.NOTA_FISCAL, its items on KORVA_NFE.ITEM_NOTA_FISCAL, and the
-- views the tag queries read. Amounts stay numbers here; the queries format them.

-- Categories of inbound invoices: whether they move stock and by which type
-- a cancellation reverses them.
CREATE TABLE IF NOT EXISTS korva_mat.categoria_nota_entrada (
  sequencial_categoria           numeric PRIMARY KEY,
  descricao                      varchar(60),
  atualiza_estoque_entrada       varchar(1) DEFAULT 'S',
  tipo_movimentacao_cancelamento numeric,
  id_modelo_documento_efd numeric,
  imprime_nota numeric(1) DEFAULT 1,
  -- An inbound category whose invoices ask for an occurrence bulletin: the
  -- return invoices a replacement order refers to.
  solicitar_boletim_ocorrencia numeric(1) DEFAULT 0,
  id_layout_nota_fiscal numeric,
  -- Category flags the list reads (null read as 0); a category with
  -- UTILIZA_PERMISSAO_USUARIO 1 is seen only by the users of its rows below.
  frete                     numeric(1) DEFAULT 0,
  devolucao                 numeric(1) DEFAULT 0,
  obrigatorio_titulo_pagar  numeric(1) DEFAULT 0,
  livro_fiscal              numeric(1) DEFAULT 0,
  contabilizar              numeric(1) DEFAULT 0,
  utiliza_permissao_usuario numeric(1) DEFAULT 0,
  estoque                        numeric(1),
  credita_icms                   numeric(1),
  credita_ipi                    numeric(1),
  credita_diferencial_aliquota   numeric(1),
  importacao                     numeric(1),
  nota_transferencia_icms        numeric(1),
  utiliza_quantidade_caixa       numeric(1),
  ressarcimento_st               numeric(1),
  objeto_custo_item_nota_entrada numeric(1),
  exige_os_mnt_aplicacao_direta  numeric(1),
  informar_qtde_aux_mov_estoque  numeric(1),
  ativa                         numeric(1) DEFAULT 1,
  exige_ordem_compra_animais    numeric(1),
  nota_complemento              numeric(1),
  solicita_numero_recepcao      numeric(1),
  imprime_nota_devolucao        numeric(1),
  validar_emissao_ordem_compra  numeric(1),
  possui_recepcao_fisica        numeric(1),
  obrigatorio_ordem_compra      numeric(1),
  valida_comissao               numeric(1),
  valida_comissao_compra        numeric(1),
  valida_fechamento_frete_compra numeric(1),
  efd_registroc100              numeric(1),
  exige_ordem_abastecimento     numeric(1),
  contrato_despesa              numeric(1),
  realizar_apontamento_ret_rem  numeric(1),
  nfe_estorno numeric(1),
  -- What a category turns on in the invoice's screen.
  servicos                      numeric(1) DEFAULT 0,
  conta_debito                  numeric(1) DEFAULT 0,
  incluir_esc_pis_cofins        numeric(1) DEFAULT 0,
  informar_equipamento_item     numeric(1) DEFAULT 0,
  utiliza_invoice               numeric(1) DEFAULT 0,
  registro_88_grf               numeric(1) DEFAULT 0,
  portaria_cat108_2013          numeric(1) DEFAULT 0,
  relacionar_documentos         numeric(1) DEFAULT 0,
  credito_icms_ativo_permanente numeric(1) DEFAULT 0,
  possui_recepcao_material      numeric(1) DEFAULT 0,
  credito_ciap                  numeric(1) DEFAULT 0,
  nfe_produtor_rural            numeric(1) DEFAULT 0,
  -- What an inbound category sets of its freight documents' transport (the
  -- freight type of the NF-e, the transport modality) and whether their related
  -- documents are typed by hand.
  tipo_frete                varchar(1),
  id_modalidade_transporte  numeric,
  permitir_digitacao_manual numeric(1),
  sequencial_especie_titulo numeric,
  permite_relacionar_romaneio numeric(1) DEFAULT 0,
  controle_patrimonial          numeric(1),
  operacao_controle_patrimonial varchar(1),
  possui_regime_especial        numeric(1),
  utiliza_despesa_viagem        numeric(1),
  -- The freight row of a freight category's distribution: its commitment and
  -- cost object, kept with the category register (outside the module).
  empenho_frete numeric(10),
  objeto_custo_frete numeric(10),
  -- The kind of service order a category demands on direct application:
  -- 'M' industrial maintenance, 'F' fleet.
  tipo_os_aplicacao_direta varchar(1)
);

-- Items of an NF-e as the invoicing run wrote them.
CREATE SEQUENCE IF NOT EXISTS korva_nfe.sq_item_nota_fiscal;
CREATE TABLE IF NOT EXISTS korva_nfe.item_nota_fiscal (
  id_item_nota_fiscal   numeric PRIMARY KEY,
  id_nota_fiscal        numeric NOT NULL REFERENCES korva_nfe.nota_fiscal ON DELETE CASCADE,
  sequencia             numeric NOT NULL,
  -- the source document's item it was written from (korva_mat.item_saida_produto)
  sequencial_item_origem numeric,
  sequencial_item_pedido numeric,
  codigo_produto        varchar(60),
  codigo_item_cliente   varchar(60),
  descricao             varchar(120),
  ean                   varchar(14),
  dun14                 varchar(14),
  codigo_barra          varchar(30),
  ncm                   varchar(8),
  cest                  varchar(7),
  cnpj_fabricante       varchar(14),
  codigo_beneficio      varchar(10),
  extipi                varchar(3),
  cfop                  varchar(4),
  unidade_medida        varchar(6),
  unidade_comercial     varchar(6),
  unidade_tributavel    varchar(6),
  quantidade            numeric(15,4),
  quantidade_comercial  numeric(15,4),
  quantidade_tributavel numeric(15,4),
  valor_unitario        numeric(21,10),
  valor_unitario_tributavel numeric(21,10),
  valor_total           numeric(15,2),
  valor_frete           numeric(15,2),
  valor_seguro          numeric(15,2),
  valor_desconto        numeric(15,2),
  valor_outros          numeric(15,2),
  indicador_total       numeric(1) DEFAULT 1,
  informacoes_adicionais varchar(500),
  tipo_devolucao        varchar(1),
  -- ICMS: origin 0-9 and the two-digit CST, or the CSOSN of the simplified regime
  origem                numeric(1) DEFAULT 0,
  cst_icms              varchar(2),
  csosn                 varchar(3),
  modalidade_bc         numeric(1),
  reducao_bc            numeric(7,4),
  base_icms             numeric(15,2),
  aliquota_icms         numeric(7,4),
  valor_icms            numeric(15,2),
  base_fcp              numeric(15,2),
  aliquota_fcp          numeric(7,4),
  valor_fcp             numeric(15,2),
  modalidade_bc_st      numeric(1),
  margem_st             numeric(7,4),
  reducao_bc_st         numeric(7,4),
  base_icms_st          numeric(15,2),
  aliquota_icms_st      numeric(7,4),
  valor_icms_st         numeric(15,2),
  base_fcp_st           numeric(15,2),
  aliquota_fcp_st       numeric(7,4),
  valor_fcp_st          numeric(15,2),
  aliquota_st_consumidor numeric(7,4),
  valor_icms_substituto numeric(15,2),
  base_fcp_st_retido    numeric(15,2),
  aliquota_fcp_st_retido numeric(7,4),
  valor_fcp_st_retido   numeric(15,2),
  base_st_retido        numeric(15,2),
  valor_st_retido       numeric(15,2),
  base_st_destino       numeric(15,2),
  valor_st_destino      numeric(15,2),
  motivo_desoneracao    numeric(2),
  valor_desonerado      numeric(15,2),
  valor_icms_operacao   numeric(15,2),
  percentual_diferimento numeric(7,4),
  valor_icms_diferido   numeric(15,2),
  aliquota_credito_sn   numeric(7,4),
  valor_credito_sn      numeric(15,2),
  -- IPI, import tax, PIS, COFINS
  enquadramento_ipi     varchar(3),
  cst_ipi               varchar(2),
  grupo_ipi             varchar(2),
  base_ipi              numeric(15,2),
  aliquota_ipi          numeric(7,4),
  valor_ipi             numeric(15,2),
  base_ii               numeric(15,2),
  despesas_aduaneiras   numeric(15,2),
  valor_ii              numeric(15,2),
  valor_iof             numeric(15,2),
  cst_pis               varchar(2),
  base_pis              numeric(15,2),
  aliquota_pis          numeric(7,4),
  valor_pis             numeric(15,2),
  aliquota_pis_unidade  numeric(15,4),
  cst_cofins            varchar(2),
  base_cofins           numeric(15,2),
  aliquota_cofins       numeric(7,4),
  valor_cofins          numeric(15,2),
  aliquota_cofins_unidade numeric(15,4),
  -- fuel, interstate destination, totals of taxes
  codigo_anp            varchar(9),
  descricao_anp         varchar(95),
  uf_consumo            varchar(2),
  valor_tributos        numeric(15,2),
  base_icms_uf_dest     numeric(15,2),
  base_fcp_uf_dest      numeric(15,2),
  aliquota_fcp_uf_dest  numeric(7,4),
  aliquota_icms_uf_dest numeric(7,4),
  aliquota_icms_interestadual numeric(7,4),
  percentual_partilha   numeric(7,4),
  valor_fcp_uf_dest     numeric(15,2),
  valor_icms_uf_dest    numeric(15,2),
  valor_icms_uf_remet   numeric(15,2),
  -- the customer's order
  pedido_cliente        varchar(60),
  item_pedido_cliente   numeric(6),
  -- import declaration
  numero_di             varchar(12),
  data_di               timestamp(0) without time zone,
  local_desembaraco     varchar(60),
  uf_desembaraco        varchar(2),
  data_desembaraco      timestamp(0) without time zone,
  via_transporte        numeric(2),
  tipo_intermedio       numeric(1),
  cep_intermediario     varchar(10),
  documento_exportador  varchar(14),
  id_entidade_exportador numeric,
  -- export: the drawback act of the item
  numero_drawnback      varchar(11),
  -- the KXCDUVO packaging case
  sequencial_produto    numeric,
  quantidade_embalagem  numeric(15,4),
  conta_quantidade_expedida numeric(1) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS item_nota_fiscal_nota ON korva_nfe.item_nota_fiscal (id_nota_fiscal, sequencia);

-- Additions of an item's import declaration.
CREATE TABLE IF NOT EXISTS korva_nfe.item_nota_fiscal_adicao (
  id_item_nota_fiscal_adicao numeric PRIMARY KEY,
  id_item_nota_fiscal numeric NOT NULL REFERENCES korva_nfe.item_nota_fiscal ON DELETE CASCADE,
  numero_adicao       numeric(3),
  codigo_fabricante   varchar(60),
  valor_desconto      numeric(15,2)
);
CREATE INDEX IF NOT EXISTS item_nota_fiscal_adicao_item ON korva_nfe.item_nota_fiscal_adicao (id_item_nota_fiscal);

-- Export records of an item sold for indirect export or shipped in a lot for export.
CREATE TABLE IF NOT EXISTS korva_nfe.item_nota_fiscal_exportacao (
  id_item_nota_fiscal_exportacao numeric PRIMARY KEY,
  id_item_nota_fiscal   numeric NOT NULL REFERENCES korva_nfe.item_nota_fiscal ON DELETE CASCADE,
  registro_exportacao   varchar(20),
  chave_acesso_entrada  varchar(44),
  chave_acesso_remessa  varchar(44),
  quantidade_exportada  numeric(15,4)
);
CREATE INDEX IF NOT EXISTS item_nota_fiscal_exportacao_item ON korva_nfe.item_nota_fiscal_exportacao (id_item_nota_fiscal);

-- Instalments of an NF-e's invoice.
CREATE SEQUENCE IF NOT EXISTS korva_nfe.sq_nota_fiscal_duplicata;
CREATE TABLE IF NOT EXISTS korva_nfe.nota_fiscal_duplicata (
  id_nota_fiscal_duplicata numeric PRIMARY KEY,
  id_nota_fiscal  numeric NOT NULL REFERENCES korva_nfe.nota_fiscal ON DELETE CASCADE,
  numero          varchar(60),
  data_vencimento timestamp(0) without time zone,
  valor           numeric(15,2)
);
CREATE INDEX IF NOT EXISTS nota_fiscal_duplicata_nota ON korva_nfe.nota_fiscal_duplicata (id_nota_fiscal);

-- Documents an NF-e returns: another NF-e or CT-e by key, or a paper or
-- producer invoice, or a fiscal-printer coupon.
CREATE TABLE IF NOT EXISTS korva_nfe.nota_fiscal_devolucao (
  id_nota_fiscal_devolucao numeric PRIMARY KEY,
  id_nota_fiscal   numeric NOT NULL REFERENCES korva_nfe.nota_fiscal,
  modelo           varchar(2),
  chave_acesso     varchar(44),
  origem           varchar(2),
  especie          varchar(10),
  uf               varchar(2),
  codigo_uf        numeric(2),
  data_emissao     timestamp(0) without time zone,
  cnpj             varchar(14),
  cpf              varchar(11),
  inscricao_estadual varchar(20),
  serie            varchar(3),
  numero           numeric(9),
  numero_ecf       numeric(3),
  numero_coo       numeric(6),
  -- the returned NF-e or CT-e at the authority: 'A' authorised (an NF-e of
  -- our own is read from its row)
  situacao         varchar(1)
);
CREATE INDEX IF NOT EXISTS nota_fiscal_devolucao_nota ON korva_nfe.nota_fiscal_devolucao (id_nota_fiscal);

-- Other documents an NF-e refers to by key (linked inbound or export documents).
CREATE TABLE IF NOT EXISTS korva_nfe.nota_fiscal_referencia (
  id_nota_fiscal_referencia numeric PRIMARY KEY,
  id_nota_fiscal  numeric NOT NULL REFERENCES korva_nfe.nota_fiscal,
  tipo            varchar(1),   -- 'E' linked to the inbound invoice, 'S' to the export invoice, 'C' complemented, 'X' indirect export, 'V' return of an indirect export, 'P' producer invoice, 'K' consumer receipt
  chave_acesso    varchar(44),
  situacao        varchar(1),
  codigo_uf       numeric(2),
  data_emissao    timestamp(0) without time zone,
  cnpj            varchar(14),
  cpf             varchar(11),
  inscricao_estadual varchar(20),
  modelo          varchar(2),
  serie           varchar(3),
  numero          numeric(9)
);
CREATE INDEX IF NOT EXISTS nota_fiscal_referencia_nota ON korva_nfe.nota_fiscal_referencia (id_nota_fiscal, tipo);

-- Entities allowed to download the authorised XML.
CREATE TABLE IF NOT EXISTS korva_nfe.nota_fiscal_autoriza_xml (
  id_nota_fiscal_autoriza_xml numeric PRIMARY KEY,
  id_nota_fiscal numeric NOT NULL REFERENCES korva_nfe.nota_fiscal,
  documento      varchar(20) NOT NULL
);
CREATE INDEX IF NOT EXISTS nota_fiscal_autoriza_xml_nota ON korva_nfe.nota_fiscal_autoriza_xml (id_nota_fiscal);

CREATE INDEX IF NOT EXISTS pedido_transacao_cartao_pedido ON korva_ven.pedido_transacao_cartao (sequencial_pedido);

-- Shipment abroad of an export, as foreign trade recorded it.
CREATE TABLE IF NOT EXISTS korva_nfe.comercio_exterior (
  id_nota_fiscal  numeric PRIMARY KEY REFERENCES korva_nfe.nota_fiscal,
  uf_embarque     varchar(2),
  local_embarque  varchar(60),
  local_despacho  varchar(60)
);

-- The NF-e as the header query reads it: the document with its company,
-- its NF-e parameters and its layout version.
CREATE OR REPLACE VIEW korva_nfe.vw_nfe2 AS
SELECT nf.*,
       CASE WHEN substr(coalesce(p.versao_xml, '4.00'), 1, 1) = '3' THEN '3.10' ELSE '4.00' END versao_layout,
       coalesce(p.identificacao_ambiente_nfe, 2) ambiente_nfe,
       coalesce(p.regime_tributario, 3) regime_tributario,
       coalesce(p.fuso_horario, '-03:00') fuso_horario,
       coalesce(p.envia_hash_resp_tecnico, 0) envia_hash_resp_tecnico,
       p.id_csrt_resp_tecnico,
       coalesce(nf.emit_tipo_pessoa, e.tipo_pessoa) tipo_pessoa_emitente,
       coalesce(nf.emit_documento, pg_catalog.regexp_replace(coalesce(e.cgc, e.cnpj), '[^0-9]', '', 'g')) documento_emitente,
       coalesce(nf.emit_razao_social, e.razao_social) razao_social_emitente,
       coalesce(nf.emit_fantasia, e.nome_fantasia) fantasia_emitente,
       coalesce(nf.emit_endereco, e.endereco) endereco_emitente, coalesce(nf.emit_numero, e.numero) numero_emitente,
       coalesce(nf.emit_complemento, e.complemento) complemento_emitente,
       coalesce(nf.emit_bairro, e.bairro) bairro_emitente,
       coalesce(nf.emit_codigo_municipio, e.codigo_municipio) municipio_emitente,
       coalesce(nf.emit_cidade, e.cidade) cidade_emitente,
       coalesce(nf.emit_uf, e.uf) uf_emitente, coalesce(nf.emit_codigo_uf, e.codigo_uf) codigo_uf_emitente,
       coalesce(nf.emit_cep, pg_catalog.regexp_replace(e.cep, '[^0-9]', '', 'g')) cep_emitente,
       coalesce(nf.emit_fone, pg_catalog.regexp_replace(e.fone, '[^0-9]', '', 'g')) fone_emitente,
       coalesce(nf.emit_ie, pg_catalog.regexp_replace(e.inscricao_estadual, '[^0-9]', '', 'g')) ie_emitente,
       e.inscricao_estadual_st iest_emitente,
       coalesce(m.modelo, '55') modelo_documento,
       CASE nf.tipo_documento WHEN 'E' THEN 0 ELSE 1 END tipo_nf
  FROM korva_nfe.nota_fiscal nf
  JOIN korva_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
  LEFT JOIN korva_nfe.parametros p ON p.codigo_empresa = nf.codigo_empresa
  LEFT JOIN korva_fis.modelo_documento_efd m ON m.codigo_modelo_documento = nf.id_modelo_documento_efd;

-- The items as the item query reads them, with their ICMS situation key.
CREATE OR REPLACE VIEW korva_nfe.vw_item_nfe2 AS
SELECT i.*,
       CASE WHEN i.csosn IS NOT NULL THEN i.csosn
            ELSE concat(i.origem::varchar, lpad(i.cst_icms, 2, '0')) END tag_icms
  FROM korva_nfe.item_nota_fiscal i;

-- The invoice summary of an NF-e, when the invoicing recorded one and it has
-- instalments above zero.
CREATE OR REPLACE VIEW korva_nfe.vw_fatura2 AS
SELECT nf.id_nota_fiscal, nf.numero_fatura, nf.valor_original_fatura valor_original,
       coalesce(nf.valor_desconto_fatura, 0) valor_desconto,
       coalesce(nf.valor_liquido_fatura, nf.valor_original_fatura - coalesce(nf.valor_desconto_fatura, 0)) valor_liquido
  FROM korva_nfe.nota_fiscal nf
 WHERE nf.numero_fatura IS NOT NULL
   AND EXISTS (SELECT 1 FROM korva_nfe.nota_fiscal_duplicata d
                WHERE d.id_nota_fiscal = nf.id_nota_fiscal AND d.valor > 0);

-- The shipment abroad of an export.
CREATE OR REPLACE VIEW korva_nfe.vw_comercio_exterior2 AS
SELECT ce.id_nota_fiscal, ce.uf_embarque, ce.local_embarque, ce.local_despacho
  FROM korva_nfe.comercio_exterior ce;

-- The card payment and the collection type reach the order through the NF-e's invoice.
CREATE INDEX IF NOT EXISTS nota_saida_nota_fiscal ON korva_mat.nota_saida (id_nota_fiscal);
