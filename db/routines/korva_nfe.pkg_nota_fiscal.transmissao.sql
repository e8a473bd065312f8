-- korva_nfe.pkg_nota_fiscal__denegar_nfe_facade(id): the least the centre expects: the NF-e becomes denied ('G'); commits nothing.
CREATE FUNCTION korva_nfe.pkg_nota_fiscal__denegar_nfe_facade(p_id_nota numeric)
RETURNS void
LANGUAGE sql AS $$
  UPDATE korva_nfe.nota_fiscal SET situacao = 'G' WHERE id_nota_fiscal = p_id_nota;
$$;

-- korva_nfe.pkg_nota_fiscal__validaregratransportadora(id): the least the centre expects: the carrier rules pass; changes nothing.
CREATE FUNCTION korva_nfe.pkg_nota_fiscal__validaregratransportadora(p_id_nota numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  NULL;
END $$;

-- korva_nfe.pkg_nota_fiscal__setarformaemissao(id, forma, justificativa): writes the NF-e's emission form, and outside Normal its justification and time; commits nothing.
CREATE FUNCTION korva_nfe.pkg_nota_fiscal__setarformaemissao(p_id_nota integer, p_forma_emissao integer,
                                                             p_justificativa varchar)
RETURNS void
LANGUAGE sql AS $$
  UPDATE korva_nfe.nota_fiscal
     SET forma_emissao = p_forma_emissao,
         justificativa_contingencia = CASE WHEN p_forma_emissao = 1 THEN NULL ELSE p_justificativa END,
         data_contingencia = CASE WHEN p_forma_emissao = 1 THEN NULL ELSE korva.sysdate() END
   WHERE id_nota_fiscal = p_id_nota;
$$;

-- korva_nfe.pkg_nota_fiscal__gerar_nfe(sequencial, origem, flag): the least the EPEC screen expects: the NF-e of the source document stays as it is (rebuilt by the invoicing run); changes nothing.
CREATE FUNCTION korva_nfe.pkg_nota_fiscal__gerar_nfe(p_sequencial_nota numeric, p_origem varchar, p_regerar numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  NULL;
END $$;
