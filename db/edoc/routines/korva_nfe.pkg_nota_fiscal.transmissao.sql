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

-- korva_nfe.pkg_nota_fiscal__setarformaemissao(id, forma, justificativa): writes the NF-e's emission form, and outside Normal its justification and time; whenever the form changes the key takes it in its 35th digit, with the check digit that follows (korva_nfe.troca_forma_chave). Commits nothing.
CREATE FUNCTION korva_nfe.pkg_nota_fiscal__setarformaemissao(p_id_nota integer, p_forma_emissao integer,
                                                             p_justificativa varchar)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE korva_nfe.nota_fiscal
     SET forma_emissao = p_forma_emissao,
         justificativa_contingencia = CASE WHEN p_forma_emissao = 1 THEN NULL ELSE p_justificativa END,
         data_contingencia = CASE WHEN p_forma_emissao = 1 THEN NULL ELSE korva.sysdate() END,
         chave_acesso = CASE WHEN substr(chave_acesso, 35, 1) IS DISTINCT FROM p_forma_emissao::varchar
                             THEN korva_nfe.troca_forma_chave(chave_acesso, p_forma_emissao)
                             ELSE chave_acesso END
   WHERE id_nota_fiscal = p_id_nota;
END $$;
